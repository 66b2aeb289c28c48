#include "engine/storage/AssetFolder.h"

#include <filesystem>
#include <system_error>

namespace engine
{
namespace
{
std::string& Folder()
{
    static std::string folder;
    return folder;
}

std::string Find()
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path dir = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (int up = 0; !error && up < 4 && !dir.empty(); ++up, dir = dir.parent_path())
        if (fs::exists(dir / "assets" / "ui" / "manifest.json", error)) return (dir / "assets").string();
#ifdef SPINDLE_SOURCE_ASSETS
    return SPINDLE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}
} // namespace

const std::string& AssetFolder::Get()
{
    if (Folder().empty()) Folder() = Find();
    return Folder();
}

void AssetFolder::Set(std::string folder)
{
    Folder() = std::move(folder);
}

} // namespace engine
