#pragma once

#include "engine/backends/sdl2/video/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/FixedStepBackend.h"
#include "tests/support/ProcessStateGuard.h"

#include <SDL_image.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace spindle_test
{

struct Pixel
{
    int r, g, b;
};

inline bool Greenish(Pixel p)
{
    return p.g > p.r + 30 && p.g > p.b + 30;
}
inline bool Orangeish(Pixel p)
{
    return p.r > 200 && p.g > 90 && p.b < 110;
}
inline bool Light(Pixel p)
{
    return p.r > 200 && p.g > 200 && p.b > 180;
}

/// Relative luminance of an sRGB colour (0-255 channels).
inline double Luminance(const Pixel& p)
{
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
}

inline double ContrastRatio(const Pixel& a, const Pixel& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The game in a window on SDL's offscreen driver (540 x 960 unless told); pictures are read back and
/// checked where the pages put their widgets. Every frame is 1/60 s of game time however long it took, so
/// a picture N frames in shows the moment N/60 s in on any machine. With SPINDLE_SHOTS set, the pictures are
/// also copied into that folder.
class GameScreenshotTest : public ::testing::Test
{
protected:
    explicit GameScreenshotTest(engine::BackendConfig config = {.title = "test", .width = 540, .height = 960})
        : engine(stepped, std::move(config))
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::DataFolder::Set(temp / "data");
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        PlatformLog::SetEchoToStandardError(false);
        const auto start = engine.Start();
        started = start.HasValue();
        EXPECT_TRUE(started) << start.ErrorText();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine::WebRequest::WaitForWorker(std::chrono::milliseconds(1));
            engine.RunFrame();
        }
    }
    bool RunUntil(const std::function<bool()>& done, int limit = 3000)
    {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }

    /// The next frame as a picture.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Shoot(const std::string& name)
    {
        const std::string path = temp / name;
        backend.renderer().ScheduleScreenshot(path, engine::Time::frameCount() + 2);
        Frames(3);
        if (const char* keep = std::getenv("SPINDLE_SHOTS"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        return {rgba, SDL_FreeSurface};
    }
    static Pixel At(const SDL_Surface* image, int x, int y)
    {
        const auto* p = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    /// A left click at a window pixel, through SDL as the player's mouse would send it.
    void ClickAt(int x, int y)
    {
        SDL_Event e{};
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        {
            e.type = type;
            SDL_PushEvent(&e);
            Frames(2);
        }
    }
    /// Where a point of the pages' 1080 x 1920 reference lands in the picture (from the top-left): the
    /// drawing area sits centred in the window, scaled as the pages' canvases scale it (halfway between
    /// matching its width and its height).
    std::pair<int, int> FromReference(float x, float y) const
    {
        const engine::Pillarbox& box = backend.video().pillarbox();
        const float scale =
            std::sqrt(static_cast<float>(box.width) / 1080.0f * static_cast<float>(box.height) / 1920.0f);
        return {static_cast<int>(static_cast<float>(box.x) + static_cast<float>(box.width) / 2 + x * scale),
                static_cast<int>(static_cast<float>(box.height) / 2 - y * scale)};
    }

    TempFolder temp;
    ProcessStateGuard state;
    engine::sdl2::SdlBackend backend;
    FixedStepBackend stepped{backend}; // the engine's backend
    engine::Engine engine;
    bool started = false;
};

} // namespace spindle_test
