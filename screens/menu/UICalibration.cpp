/*
 * Measures how far a player's taps fall from the beats of a click track and turns that into the
 * game's audio offset. StartTrack plays the track, Update collects taps against the track's clock,
 * and Finish takes the measure from them. The optional m_result links the steps: the Save button
 * and the offset exist only while it holds a value. StopTrack ends a run, whether it finished or
 * the page was closed, and gives back the menu music that StartTrack paused.
 */
#include "screens/menu/UICalibration.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/DeviceHint.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlatformLog.h"
#include "foundation/VoskHelper.h"
#include "options/CalibrationClickTrack.h"
#include "options/OptionsStore.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UISettingMore.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
constexpr const char* IDLE_TEXT = "Click or press Space\non every beat you hear:\n16 beats, after 4 to get ready";
constexpr const char* PAD_IDLE_TEXT = "Press A\non every beat you hear:\n16 beats, after 4 to get ready";

// Rounds to whole milliseconds and writes the sign for positive values too: 12.4 gives "+12 ms"
// and -3.6 gives "-4 ms". Explanation drops the first character where a sign is not wanted, so a
// spread of 8 reads "8 ms" after the plus-minus sign.
std::string Signed(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.0f ms", ms);
    return text;
}

/// How the measure turns into the offset: the taps' median lag, less the sound output's own delay
/// that the game already makes up for, within the offset's limits.
std::string Explanation(const CalibrationTaps::Result& result, double latencyMs, int offsetMs)
{
    std::string text = "You tapped " + Signed(result.medianMs) + " from the beat (median,\nspread \u00b1" +
                       Signed(result.spreadMs).substr(1) + ")";
    // A latency that rounds to 0, such as 0.4 ms, is left out of the sentence.
    if (std::lround(latencyMs) != 0)
        text += ", less " + Signed(latencyMs).substr(1) + " that the\nsound output itself lags";
    return text + ":\nSave sets the audio offset to " + Signed(offsetMs);
}
} // namespace

UICalibration* UICalibration::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UICalibration", handler);
    auto* page = root->AddComponent<UICalibration>();
    page->m_bg = UiFactory::Backdrop(root, "bg_forest");
    UiFactory::DarkPanel(root, *page, {0.1f, 0.14f, 0.28f, 0.55f});
    GameObject* panel = UiFactory::Picture(root, "Panel", "panel", {900, 1000}, {0, 40})->gameObject();
    UiFactory::Picture(panel, "Header", "panel_header", {600, 150}, {0, 490});
    UiFactory::Label(panel, "HeaderText", "Calibration", 60, {560, 100}, {0, 498}, engine::Color::white(), true);
    // OnButtonClicked tells the buttons apart by these object names, so a name changed here must
    // be changed there as well.
    ui::Button* close = UiFactory::MakeButton(panel, "ButtonClose", "button_round_red", {130, 130}, {390, 470});
    UiFactory::Icon(close->gameObject(), "icon_close", {64, 64}, {0, 4});
    page->m_tmpStatus = UiFactory::Label(panel, "Status", IDLE_TEXT, 44, {800, 200}, {0, 230}, Palette::INK, true);
    // The status texts bring their own line breaks.
    page->m_tmpStatus->wrap = false;
    // Until the beats run, the status says how to tap with the device used last.
    page->m_idleHint = page->m_tmpStatus->gameObject()->AddComponent<engine::ui::DeviceHint>();
    page->m_idleHint->m_keys = IDLE_TEXT;
    page->m_idleHint->m_pad = PAD_IDLE_TEXT;
    page->m_tmpResult = UiFactory::Label(panel, "Result", "", 38, {820, 220}, {0, 0}, Palette::INK, true);
    page->m_tmpResult->wrap = false;
    page->m_btnStart =
        UiFactory::MakeButton(panel, "ButtonStart", "button_green", {560, 150}, {0, -200}, "Start", 60)->gameObject();
    page->m_tmpStartCaption = VoskHelper::FindChildRecursive<ui::Text>(page->m_btnStart, "Label");
    page->m_btnSave =
        UiFactory::MakeButton(panel, "ButtonSave", "button_blue", {560, 150}, {0, -370}, "Save", 60)->gameObject();
    page->m_btnSave->SetActive(false);
    page->m_track = root->AddComponent<engine::AudioSource>(CalibrationClickTrack::Make(), false);
    return page;
}

// Closing in the middle of a run must stop the track first, which also lets the menu music go on.
// Opening clears the last result and m_tried before ShowButtons reads them, so the page starts
// with the first caption and no Save button.
void UICalibration::Enable(bool bEnable)
{
    if (!bEnable) StopTrack();
    if (bEnable)
    {
        m_result.reset();
        m_tried = false;
        m_tmpStatus->SetText(IDLE_TEXT);
        m_idleHint->SetEnabled(true);
        m_tmpResult->SetText("");
        ShowButtons(true);
    }
    MenuResourceLoader::ShowSeasonBackground(m_bg);
    ScreenPage::Enable(bEnable);
}

void UICalibration::ShowButtons(bool idle)
{
    m_btnStart->SetActive(idle);
    // After a try the same button runs the track once more.
    if (m_tmpStartCaption) m_tmpStartCaption->SetText(m_tried ? AGAIN_CAPTION : START_CAPTION);
    // Save shows only between runs and only with a measure to store; after too few taps it stays
    // hidden.
    m_btnSave->SetActive(idle && OffsetToSave().has_value());
}

void UICalibration::StartTrack()
{
    engine::AudioSource* track = m_track.Get();
    if (!track) return;
    // The menu's song would drown the clicks.
    MenuManager* menu = MenuManager::Instance();
    // Only music that is playing is paused, and the flag records it, so StopTrack does not start
    // music that was already silent.
    if (menu && menu->m_audioSourceMusic && menu->m_audioSourceMusic->isPlaying())
    {
        menu->m_audioSourceMusic->Pause();
        m_menuMusicPaused = true;
    }
    // Taps and result of the last try go before the track starts, so a new measure rests on the
    // new taps alone.
    m_taps.Clear();
    m_tried = true;
    m_result.reset();
    m_tmpResult->SetText("");
    track->Stop();
    track->Play();
    m_running = true;
    // The hint and Update write to the same status text, so the hint is off while beats are
    // counted. It stays off until the page is next opened, which keeps the result message in view.
    m_idleHint->SetEnabled(false);
    ShowButtons(false);
}

// Also runs when the page closes with no track playing; m_menuMusicPaused is then false and the
// menu music is left as it is.
void UICalibration::StopTrack()
{
    if (engine::AudioSource* track = m_track.Get()) track->Stop();
    m_running = false;
    MenuManager* menu = MenuManager::Instance();
    if (m_menuMusicPaused && menu && menu->m_audioSourceMusic) menu->m_audioSourceMusic->UnPause();
    m_menuMusicPaused = false;
}

void UICalibration::Update()
{
    UIPage::Update();
    if (!m_running) return;
    const engine::AudioSource* track = m_track.Get();
    const double position = track ? track->time() : 0.0;
    // The track's own clock (the samples the mixer handed over) is what the taps are measured against.
    // Return taps too (a pad's A arrives as Return): while the beats run it presses no button of the page.
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::TakeKeyDown(engine::KeyCode::Space) ||
        engine::Input::TakeKeyDown(engine::KeyCode::Return))
        m_taps.Tap(position);
    // The beat is negative during the lead-in, so -3 shows "Get ready... 3". Beat 0 is the first
    // to tap on and shows as 1; the min keeps the number from passing TAP_BEATS after the last
    // beat.
    const int beat = CalibrationTaps::BeatAt(position);
    if (beat < 0)
        m_tmpStatus->SetText("Get ready... " + std::to_string(-beat));
    else
        m_tmpStatus->SetText("Beat " + std::to_string(std::min(beat + 1, CalibrationTaps::TAP_BEATS)) + " of " +
                             std::to_string(CalibrationTaps::TAP_BEATS) +
                             "    taps: " + std::to_string(m_taps.Count()));
    // A track that stops on its own before the end time also ends the run, as the page would
    // otherwise keep waiting for taps.
    if (position >= CalibrationTaps::EndTime() || (track && !track->isPlaying())) Finish();
}

void UICalibration::Finish()
{
    // Clears m_running, so Update does not come here a second time for the same run.
    StopTrack();
    m_result = m_taps.Measure();
    if (m_result)
    {
        m_tmpStatus->SetText(std::to_string(m_result->taps) + " taps measured");
        // OffsetToSave has a value whenever m_result does, so it can be read directly in this
        // branch.
        m_tmpResult->SetText(Explanation(*m_result, OutputLatencyMs(), *OffsetToSave()));
    }
    else
        m_tmpStatus->SetText("Too few taps to measure:\ntap on at least 8 of the 16 beats");
    ShowButtons(true);
}

// Converts seconds to milliseconds: 0.02 s gives 20. With compensation switched off it is 0, and
// the whole median goes into the offset.
double UICalibration::OutputLatencyMs()
{
    return OptionsStore::Get().m_compensateLatency ? engine::Audio::OutputLatency() * 1000.0 : 0.0;
}

std::optional<int> UICalibration::OffsetToSave() const
{
    if (!m_result) return std::nullopt;
    // A median of 62.4 ms with a latency of 20 ms leaves 42.4, saved as 42. Results beyond
    // OFFSET_LIMIT_MS on either side are held at the limit.
    const long offset = std::lround(m_result->medianMs - OutputLatencyMs());
    return static_cast<int>(std::clamp<long>(offset, -GameOptions::OFFSET_LIMIT_MS, GameOptions::OFFSET_LIMIT_MS));
}

void UICalibration::OnButtonClicked(ui::Button* button)
{
    const std::string& name = button->gameObject()->name();
    if (name == "ButtonClose")
        Enable(false);
    else if (name == "ButtonStart")
        StartTrack();
    else if (name == "ButtonSave" && OffsetToSave())
    {
        // The option changes in memory before it is written, so the settings page is refreshed
        // whether or not the write succeeds.
        OptionsStore::Get().m_audioOffsetMs = *OffsetToSave();
        if (auto saved = OptionsStore::Save(); !saved)
        {
            // The offset holds for this session; the button stays for another try.
            PlatformLog::Error("The audio offset was not saved: " + saved.ErrorText());
            m_tmpStatus->SetText("Not saved: the options cannot\nbe written (see the log)");
            if (UISettingMore* settings = GetMenu<UISettingMore>()) settings->Refresh();
            return;
        }
        m_tmpStatus->SetText("Saved: the audio offset\nis now " + Signed(*OffsetToSave()));
        m_tmpResult->SetText("");
        // Save stays hidden until another run gives a new measure.
        m_btnSave->SetActive(false);
        if (UISettingMore* settings = GetMenu<UISettingMore>()) settings->Refresh();
    }
}
