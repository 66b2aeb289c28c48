#pragma once

#include "engine/core/IRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"

#include <cstdint>
#include <string>

namespace engine::sdl2
{

class SdlVideo;

/// The desktop renderer: builds each frame from the scene and draws it in the window; saves a
/// screenshot when one was asked for (F12, or --screenshot at a given frame).
class SdlRenderer final : public IRenderer
{
public:
    explicit SdlRenderer(SdlVideo& video) : m_video(video) {}

    void RenderFrame() override;

    /// Saves the next frame drawn to `path`.
    void RequestScreenshot(std::string path) { m_screenshotPath = std::move(path); }
    /// Saves frame number `frame` (counting from 1) to `path`.
    void ScheduleScreenshot(std::string path, std::uint64_t frame);
    /// Screenshots written and failed so far.
    int screenshotsSaved() const { return m_saved; }
    int screenshotsFailed() const { return m_failed; }
    std::uint64_t frames() const { return m_frames; }

private:
    void SaveRequested();

    SdlVideo& m_video;
    SceneRenderer m_scene;
    DrawList m_list;
    std::uint64_t m_frames = 0;
    std::string m_screenshotPath;
    std::string m_scheduledPath;
    std::uint64_t m_scheduledFrame = 0;
    int m_saved = 0;
    int m_failed = 0;
};

} // namespace engine::sdl2
