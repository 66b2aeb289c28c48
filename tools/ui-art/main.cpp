// spindle-ui-art: draws the interface pictures of the game into assets/ui (or --out DIR);
// --sheet FILE also writes a contact sheet of them all, --preview FILE mock screens made of them.

#include "tools/ui-art/PngFile.h"
#include "tools/ui-art/PreviewScreens.h"
#include "tools/ui-art/UiArtGenerator.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string folder = std::string(SPINDLE_SOURCE_DIR) + "/assets/ui";
    std::string sheet;
    std::string preview;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
        {
            folder = argv[++i];
        }
        else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc)
        {
            sheet = argv[++i];
        }
        else if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc)
        {
            preview = argv[++i];
        }
        else
        {
            std::fprintf(stderr, "usage: %s [--out DIR] [--sheet FILE] [--preview FILE]\n", argv[0]);
            return 2;
        }
    }
    const auto problems = uiart::UiArtGenerator::Run(folder, sheet);
    for (const std::string& problem : problems) std::fprintf(stderr, "spindle-ui-art: %s\n", problem.c_str());
    if (!problems.empty()) return 1;
    std::printf("spindle-ui-art: pictures written to %s\n", folder.c_str());
    if (!preview.empty())
    {
        const auto screens = uiart::PreviewScreens::Load(folder);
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
