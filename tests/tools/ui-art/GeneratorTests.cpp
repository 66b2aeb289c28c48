/*
 * Runs the art generator and the icon writer into temporary folders and checks what they leave
 * there against the files in the source tree. The first test hands its folder to two helpers, one
 * decoding each picture the manifest lists and one comparing the palette file with `Palette::ALL`,
 * and then compares manifests. The second goes through the icon sizes and compares the files byte
 * for byte. Each test clears its folder before it writes.
 */
#include "foundation/Palette.h"
#include "tools/ui-art/AppIconArt.h"
#include "tools/ui-art/UiArtGenerator.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace uiart
{
namespace
{

namespace fs = std::filesystem;

// Parsing runs with exceptions off, so a missing or malformed file gives a discarded value. That
// value contains no key and is not an object, which the callers' first assertions turn into a
// plain test failure.
nlohmann::json ReadJson(const fs::path& path)
{
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// A file that cannot be opened reads as an empty string, so a missing committed icon shows up as a
// difference.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Returns void because the ASSERT macros need it. A fatal failure leaves only this helper; the
// calling test goes on to its next check.
void ExpectPicturesMatchManifest(const fs::path& folder)
{
    const nlohmann::json manifest = ReadJson(folder / "manifest.json");
    ASSERT_TRUE(manifest.contains("pictures"));
    const auto& pictures = manifest["pictures"];
    // Without a lower bound, an empty list would skip the loop and pass.
    ASSERT_GT(pictures.size(), 50u);
    std::uintmax_t total = 0;
    for (const auto& picture : pictures)
    {
        const std::string file = picture["file"];
        const fs::path path = folder / file;
        ASSERT_TRUE(fs::exists(path)) << file;
        ASSERT_GT(fs::file_size(path), 0u) << file;
        total += fs::file_size(path);
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(path.string().c_str()),
                                                                         &SDL_FreeSurface);
        ASSERT_TRUE(surface) << file << ": " << IMG_GetError();
        EXPECT_EQ(surface->w, picture["width"].get<int>()) << file;
        EXPECT_EQ(surface->h, picture["height"].get<int>()) << file;
        EXPECT_TRUE(picture["tint"].is_boolean()) << file;
        if (picture.contains("border"))
        {
            const auto& b = picture["border"];
            // Left and right borders must leave at least one column between them, while top and
            // bottom may meet: in a 40 by 40 picture, 20 + 20 fails across but passes down.
            EXPECT_LT(b["left"].get<int>() + b["right"].get<int>(), surface->w) << file;
            EXPECT_LE(b["top"].get<int>() + b["bottom"].get<int>(), surface->h) << file;
        }
    }
    // The pictures are committed; they have to stay small.
    EXPECT_LT(total, 5u * 1024 * 1024);
}

void ExpectPaletteComplete(const fs::path& folder)
{
    const nlohmann::json colours = ReadJson(folder / "palette.json");
    ASSERT_TRUE(colours.is_object());
    // Equal counts together with the name check below also rule out extra colours, as long as the
    // names in `Palette::ALL` differ.
    EXPECT_EQ(colours.size(), Palette::ALL.size());
    EXPECT_EQ(colours.value("gold", ""), "#FFC83AFF");
    for (const Palette::Entry& entry : Palette::ALL)
        EXPECT_TRUE(colours.contains(std::string(entry.name))) << entry.name;
}

// One run of the whole generator (a few seconds) serves all the checks.
TEST(Generator, WritesTheManifestPicturesAndPaletteAsCommitted)
{
    // The process id keeps runs at the same time apart; the removal clears what an earlier process
    // with the same id left.
    const fs::path folder = fs::temp_directory_path() / ("spindle-ui-art-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::vector<std::string> problems = UiArtGenerator::Run(folder);
    ASSERT_TRUE(problems.empty()) << problems.front();

    ExpectPicturesMatchManifest(folder);
    ExpectPaletteComplete(folder);
    // Whoever changes the drawing code also runs spindle-ui-art and commits assets/ui.
    const fs::path committed = fs::path(SPINDLE_SOURCE_DIR) / "assets" / "ui" / "manifest.json";
    ASSERT_TRUE(fs::exists(committed));
    // Parsed values are compared, so spacing and the order of keys in an object do not matter.
    EXPECT_EQ(ReadJson(committed), ReadJson(folder / "manifest.json"));
    fs::remove_all(folder);
}

// The desktop's icons are committed too (assets/icons), drawn at every size of the icon theme.
TEST(Generator, WritesTheGamesIconAtEverySizeAsCommitted)
{
    const fs::path folder = fs::temp_directory_path() / ("spindle-icon-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::vector<std::string> problems = AppIconArt::WriteTheme(folder);
    ASSERT_TRUE(problems.empty()) << problems.front();
    for (const int size : AppIconArt::SIZES)
    {
        const std::string edge = std::to_string(size);
        // One relative path serves both the written and the committed tree, so the two must share
        // this layout.
        const fs::path file = fs::path("hicolor") / (edge + "x" + edge) / "apps" / "spindle-rush.png";
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load((folder / file).c_str()),
                                                                         &SDL_FreeSurface);
        ASSERT_TRUE(surface) << file;
        EXPECT_EQ(surface->w, size);
        EXPECT_EQ(surface->h, size);
        const fs::path committed = fs::path(SPINDLE_SOURCE_DIR) / "assets" / "icons" / file;
        EXPECT_EQ(ReadBytes(committed), ReadBytes(folder / file)) << "run spindle-ui-art --icons assets/icons";
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace uiart
