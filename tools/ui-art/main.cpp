// spindle-ui-art: draws the interface pictures of the game into assets/ui (or --out DIR);
// --sheet FILE also writes a contact sheet of them all, --preview FILE mock screens made of them.

#include "engine/cli/ArgParser.h"
#include "tools/ui-art/AppIconArt.h"
#include "tools/ui-art/PngFile.h"
#include "tools/ui-art/PreviewScreens.h"
#include "tools/ui-art/UiArtGenerator.h"

#include <cstdio>
#include <string>

// Runs in one of two modes after parsing. With --icons it writes only the icon theme and leaves;
// otherwise it generates the pictures, then composes the optional preview from the folder just
// written. Each step reports its problems to stderr and turns them into exit code 1, so a later
// step runs only when the earlier one succeeded.
int main(int argc, char** argv)
{
    // Set before parsing so that the path inside the source tree remains when --out is not given.
    std::string folder = std::string(SPINDLE_SOURCE_DIR) + "/assets/ui";
    std::string sheet;
    std::string preview;
    std::string icons;
    engine::cli::ArgParser parser("spindle-ui-art",
                                  "Usage: spindle-ui-art [--out DIR] [--sheet FILE] [--preview FILE] | --icons DIR\n"
                                  "Draws the interface pictures of the game.\n"
                                  "  --out DIR         where to write them (default: the source "
                                  "tree's assets/ui)\n"
                                  "  --sheet FILE      also a contact sheet of them all (PNG)\n"
                                  "  --preview FILE    also mock screens made of them (PNG)\n"
                                  "  --icons DIR       only the game's icon, at every size of the icon theme, "
                                  "into DIR/hicolor\n");
    parser.Value("--out", folder).Value("--sheet", sheet).Value("--preview", preview).Value("--icons", icons);
    // An engaged result means the run ends here with that code; an empty one lets the program go
    // on.
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    // This branch returns on both of its paths, so --out, --sheet and --preview have no effect
    // together with --icons.
    if (!icons.empty())
    {
        const auto problems = uiart::AppIconArt::WriteTheme(icons);
        for (const std::string& problem : problems) std::fprintf(stderr, "spindle-ui-art: %s\n", problem.c_str());
        if (!problems.empty()) return 1;
        std::printf("spindle-ui-art: icons written to %s/hicolor\n", icons.c_str());
        return 0;
    }
    const auto problems = uiart::UiArtGenerator::Run(folder, sheet);
    for (const std::string& problem : problems) std::fprintf(stderr, "spindle-ui-art: %s\n", problem.c_str());
    if (!problems.empty()) return 1;
    std::printf("spindle-ui-art: pictures written to %s\n", folder.c_str());
    if (!preview.empty())
    {
        const auto screens = uiart::PreviewScreens::Load(folder);
        // Compose is reached only when Load gave a result, and an empty string from Save means
        // success.
        const std::string error =
            screens ? uiart::PngFile::Save(screens->Compose(), preview) : std::string("cannot read the pictures");
        if (!error.empty())
        {
            std::fprintf(stderr, "spindle-ui-art: %s: %s\n", preview.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
