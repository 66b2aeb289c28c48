/*
 * Gives tests a real window on SDL's offscreen driver and a way to look at its pixels. SetUp opens
 * the window and makes a folder for the test; a test draws through video, calls Shoot to go
 * through a PNG in that folder and back to a surface, and compares colours with Near. TearDown
 * closes the window and deletes the folder.
 */
#pragma once

#include "engine/backends/sdl2/video/SdlVideo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace spindle_test
{

/// A 540 x 960 window on SDL's offscreen driver, and reading back what it showed.
class OffscreenVideo : public ::testing::Test
{
protected:
    engine::sdl2::SdlVideo video;
    std::filesystem::path folder;

    void SetUp() override
    {
        // Has to come before Open, because SDL reads the driver name when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const auto opened = video.Open({.title = "test", .width = 540, .height = 960, .vsync = false});
        ASSERT_TRUE(opened) << opened.ErrorText();
        // The process id and the test name keep runs going on at the same time out of each other's
        // folders.
        folder =
            std::filesystem::temp_directory_path() / ("spindle-video-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        video.Close();
        std::filesystem::remove_all(folder);
    }

    struct Pixel
    {
        int r, g, b;
    };
    struct Image
    {
        // Null when loading failed; width, height and At need it set.
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
        int width() const { return surface->w; }
        int height() const { return surface->h; }
        /// The pixel at (x, y) counted from the top-left, as image files count.
        Pixel At(int x, int y) const
        {
            // Rows are pitch bytes apart, which may be more than width * 4. With a pitch of 2160,
            // (20, 2) is at byte 2 * 2160 + 20 * 4 = 4400.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            const std::uint8_t* p = row + x * 4;
            return {p[0], p[1], p[2]};
        }
    };

    /// Saves a screenshot of what was drawn and loads the PNG back as RGBA.
    Image Shoot(const std::string& name = "shot.png")
    {
        const std::string path = (folder / name).string();
        const auto saved = video.SaveScreenshot(path);
        EXPECT_TRUE(saved) << saved.ErrorText();
        Image image;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (loaded != nullptr)
        {
            // RGBA32 fixes the byte order in memory to R, G, B, A, which At relies on.
            image.surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
        return image;
    }

    // Each channel may be off by the tolerance, ends included: with 24, a wanted 128 accepts 104
    // to 152.
    static bool Near(const Pixel& p, int r, int g, int b, int tolerance = 24)
    {
        return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
    }
};

} // namespace spindle_test
