/*
 * Runs one frame in a fixed order: build the draw list from the scene, draw it, save a screenshot
 * if one is due, then present. Saving comes before Present because it reads what was drawn since
 * the last one.
 */
#include "engine/backends/sdl2/video/SdlRenderer.h"

#include "engine/backends/sdl2/video/SdlVideo.h"
#include "engine/log/EngineLog.h"

#include <algorithm>

namespace engine::sdl2
{

void SdlRenderer::ScheduleScreenshot(std::string path, std::uint64_t frame)
{
    m_scheduledPath = std::move(path);
    m_scheduledFrame = frame;
}

void SdlRenderer::RenderFrame()
{
    ++m_frames;
    // Beside an upright drawing area the world goes on into the bars; pages and the HUD stay in the area.
    const Pillarbox& box = m_video.pillarbox();
    // The wider of the two bars: with an output of 1921 and an area 1080 wide at x 420, the right
    // bar is 421 and sets the margin.
    const int margin = box.hasBars() ? std::max(box.x, box.outputWidth - box.x - box.width) : 0;
    m_scene.BuildFrame(m_list, m_video.pixelWidth(), m_video.pixelHeight(), margin);
    m_video.Draw(m_list);
    if (!m_scheduledPath.empty() && m_frames == m_scheduledFrame) m_screenshotPath = std::move(m_scheduledPath);
    if (!m_screenshotPath.empty()) SaveRequested();
    m_video.Present();
}

void SdlRenderer::SaveRequested()
{
    if (auto saved = m_video.SaveScreenshot(m_screenshotPath))
    {
        ++m_saved;
        EngineLog::Info("screenshot saved to " + m_screenshotPath);
    }
    else
    {
        ++m_failed;
        EngineLog::Error("screenshot not saved: " + saved.ErrorText());
    }
    // Cleared after a failure too, so a bad path is not tried again every frame.
    m_screenshotPath.clear();
}

} // namespace engine::sdl2
