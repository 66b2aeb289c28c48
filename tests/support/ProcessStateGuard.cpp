#include "tests/support/ProcessStateGuard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace
{
// The module folders in the order the build adds them, each after those it uses (the include check holds the
// top-level list to the link graph). A module's part restores before the parts of the modules below it, so
// nothing a module stops on the way (a worker's last job) reaches state that went back already.
constexpr std::string_view MODULE_ORDER = SPINDLE_MODULE_ORDER;

/// Where `module` (a folder, maybe inside a listed one) stands from the top; nullopt when it is not ours.
std::optional<std::size_t> RankOf(std::string_view module)
{
    std::optional<std::size_t> position;
    std::size_t index = 0;
    for (std::size_t start = 0; start <= MODULE_ORDER.size(); ++index)
    {
        const std::size_t end = std::min(MODULE_ORDER.find(',', start), MODULE_ORDER.size());
        const std::string_view folder = MODULE_ORDER.substr(start, end - start);
        if (module == folder || (module.starts_with(folder) && module.substr(folder.size()).starts_with('/')))
            position = index;
        start = end + 1;
    }
    if (!position) return std::nullopt;
    return index - 1 - *position;
}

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
    const std::optional<std::size_t> rank = RankOf(module);
    if (!rank)
    {
        std::fprintf(stderr, "ProcessStateGuard: \"%s\" is no module of the build\n", std::string(module).c_str());
        std::abort();
    }
    auto& parts = Parts();
    parts.insert(std::upper_bound(parts.begin(), parts.end(), *rank,
                                  [](std::size_t r, const AddedPart& added) { return r < added.rank; }),
                 AddedPart{*rank, std::move(part)});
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
