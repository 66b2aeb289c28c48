/*
 * Creates the output folder, then passes one AssetWriter through each art class in turn and
 * returns the errors it collected.
 */
#include "tools/ui-art/UiArtGenerator.h"

#include "tools/ui-art/AssetWriter.h"
#include "tools/ui-art/DiscArt.h"
#include "tools/ui-art/HudArt.h"
#include "tools/ui-art/IconArt.h"
#include "tools/ui-art/LogoArt.h"
#include "tools/ui-art/RewardArt.h"
#include "tools/ui-art/WallpaperArt.h"
#include "tools/ui-art/WidgetArt.h"

#include <system_error>

namespace uiart
{

std::vector<std::string> UiArtGenerator::Run(const std::filesystem::path& folder, const std::filesystem::path& sheet)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Without a folder nothing is drawn, and this message is the whole result.
    if (error) return {folder.string() + ": " + error.message()};
    AssetWriter out(folder);
    if (!sheet.empty()) out.WriteSheetTo(sheet);
    WidgetArt::Generate(out);
    IconArt::Generate(out);
    RewardArt::Generate(out);
    HudArt::Generate(out);
    DiscArt::Generate(out);
    WallpaperArt::Generate(out);
    LogoArt::Generate(out);
    // Finishing comes after the last picture and before the errors are read.
    out.Finish();
    return out.Errors();
}

} // namespace uiart
