#pragma once

#include "engine/core/WeakRef.h"
#include "options/CalibrationTaps.h"
#include "screens/shared/ScreenPage.h"

#include <optional>

namespace engine
{
class AudioSource;
}
namespace engine::ui
{
class Image;
class DeviceHint;
class Text;
} // namespace engine::ui

/// The calibration page, from the second settings page: a steady click track plays, the player taps (or
/// presses Space) on each of 16 beats after four to get ready, and the page shows the median lag of the
/// taps and their spread and offers to save it as the audio offset.
class UICalibration : public ScreenPage
{
public:
    static constexpr const char* START_CAPTION = "Start";
    static constexpr const char* AGAIN_CAPTION = "Again";

    UICalibration() : ScreenPage("calibration") {}
    static UICalibration* Create(engine::GameObject* handler);

    void Enable(bool bEnable) override;
    /// Starts the click track and the count of taps afresh.
    void StartTrack();
    /// The offset a save would store: the median lag less the output latency that is already made up
    /// for, within the offset's limits; nullopt before a measure.
    std::optional<int> OffsetToSave() const;
    const std::optional<CalibrationTaps::Result>& Measured() const { return m_result; }
    bool IsRunning() const { return m_running; }

    engine::ui::Text* m_tmpStatus = nullptr;
    engine::ui::DeviceHint* m_idleHint = nullptr; // on the status while no beats run
    engine::ui::Text* m_tmpResult = nullptr;
    engine::GameObject* m_btnStart = nullptr;
    engine::ui::Text* m_tmpStartCaption = nullptr;
    engine::GameObject* m_btnSave = nullptr;
    engine::ui::Image* m_bg = nullptr;
    engine::WeakRef<engine::AudioSource> m_track;

protected:
    void Update() override;
    void OnButtonClicked(engine::ui::Button* button) override;

private:
    void Finish();
    void StopTrack();
    void ShowButtons(bool idle);

    /// The lag of the sound output that the offset need not hold, in ms (0 unless it is made up for).
    static double OutputLatencyMs();

    CalibrationTaps m_taps;
    bool m_tried = false; // a try ran since the page opened: its button offers another
    std::optional<CalibrationTaps::Result> m_result;
    bool m_running = false;
    bool m_menuMusicPaused = false;
};
