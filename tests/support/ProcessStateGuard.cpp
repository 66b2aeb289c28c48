#include "tests/support/ProcessStateGuard.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace
{
// The modules, each above those it uses: a module's part restores before the parts below it, so nothing a
// module stops on the way (a worker's last job) reaches state that went back already.
constexpr std::array<std::string_view, 10> MODULE_ORDER = {"screens", "ads/network", "ads",        "services", "songs",
                                                           "game",    "options",     "foundation", "engine",   "chart"};

struct AddedPart
{
    std::size_t rank;
    ProcessStateGuard::Part part;
};

std::vector<AddedPart>& Parts()
{
    static std::vector<AddedPart> parts;
    return parts;
}
} // namespace

bool ProcessStateGuard::AddPart(std::string_view module, Part part)
{
    const auto* at = std::find(MODULE_ORDER.begin(), MODULE_ORDER.end(), module);
    if (at == MODULE_ORDER.end())
    {
        std::fprintf(stderr, "ProcessStateGuard: no place in the module order for \"%s\"\n",
                     std::string(module).c_str());
        std::abort();
    }
    auto& parts = Parts();
    const auto rank = static_cast<std::size_t>(at - MODULE_ORDER.begin());
    parts.insert(std::upper_bound(parts.begin(), parts.end(), rank,
                                  [](std::size_t r, const AddedPart& added) { return r < added.rank; }),
                 AddedPart{rank, std::move(part)});
    return true;
}

ProcessStateGuard::ProcessStateGuard()
{
    for (const AddedPart& added : Parts()) m_restores.push_back(added.part());
}

ProcessStateGuard::~ProcessStateGuard()
{
    for (const Restore& restore : m_restores) restore();
}
