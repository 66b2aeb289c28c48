#include "screens/menu/UICalibration.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PlatformLog.h"
#include "options/CalibrationClickTrack.h"
#include "options/OptionsStore.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UISettingMore.h"
#include "screens/shared/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
constexpr const char* IDLE_TEXT =
    "Tap the screen or press Space\non every beat you hear:\n16 beats, after 4 to get ready";

std::string Signed(double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.0f ms", ms);
    return text;
}
} // namespace

UICalibration* UICalibration::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("UICalibration", handler);
    auto* page = root->AddComponent<UICalibration>();
    UiFactory::Backdrop(root, "bg_forest");
    UiFactory::DarkPanel(root, *page, {0.1f, 0.14f, 0.28f, 0.55f});
    GameObject* panel = UiFactory::Picture(root, "Panel", "panel", {900, 1000}, {0, 40})->gameObject();
    UiFactory::Picture(panel, "Header", "panel_header", {600, 150}, {0, 490});
    UiFactory::Label(panel, "HeaderText", "Calibration", 60, {560, 100}, {0, 498}, engine::Color::white(), true);
    ui::Button* close = UiFactory::MakeButton(panel, "ButtonClose", "button_round_red", {130, 130}, {390, 470});
    UiFactory::Icon(close->gameObject(), "icon_close", {64, 64}, {0, 4});
    page->m_tmpStatus = UiFactory::Label(panel, "Status", IDLE_TEXT, 44, {800, 200}, {0, 230}, Palette::INK, true);
    page->m_tmpStatus->wrap = false;
    page->m_tmpResult = UiFactory::Label(panel, "Result", "", 46, {800, 200}, {0, 10}, Palette::INK, true);
    page->m_btnStart =
        UiFactory::MakeButton(panel, "ButtonStart", "button_green", {560, 150}, {0, -200}, "Start", 60)->gameObject();
    page->m_btnSave =
        UiFactory::MakeButton(panel, "ButtonSave", "button_blue", {560, 150}, {0, -370}, "Save", 60)->gameObject();
    page->m_btnSave->SetActive(false);
    page->m_track = root->AddComponent<engine::AudioSource>(CalibrationClickTrack::Make(), false);
    return page;
}

void UICalibration::Enable(bool bEnable)
{
    if (!bEnable) StopTrack();
    if (bEnable)
    {
        m_result.reset();
        m_tmpStatus->SetText(IDLE_TEXT);
        m_tmpResult->SetText("");
        ShowButtons(true);
    }
    ScreenPage::Enable(bEnable);
}

void UICalibration::ShowButtons(bool idle)
{
    m_btnStart->SetActive(idle);
    m_btnSave->SetActive(idle && OffsetToSave().has_value());
}

void UICalibration::StartTrack()
{
    engine::AudioSource* track = m_track.Get();
    if (!track) return;
    // The menu's song would drown the clicks.
    MenuManager* menu = MenuManager::Instance();
    if (menu && menu->m_audioSourceMusic && menu->m_audioSourceMusic->isPlaying())
    {
        menu->m_audioSourceMusic->Pause();
        m_menuMusicPaused = true;
    }
    m_taps.Clear();
    m_result.reset();
    m_tmpResult->SetText("");
    track->Stop();
    track->Play();
    m_running = true;
    ShowButtons(false);
}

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
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetKeyDown(engine::KeyCode::Space)) m_taps.Tap(position);
    const int beat = CalibrationTaps::BeatAt(position);
    if (beat < 0)
        m_tmpStatus->SetText("Get ready... " + std::to_string(-beat));
    else
        m_tmpStatus->SetText("Beat " + std::to_string(std::min(beat + 1, CalibrationTaps::TAP_BEATS)) + " of " +
                             std::to_string(CalibrationTaps::TAP_BEATS) +
                             "    taps: " + std::to_string(m_taps.Count()));
    if (position >= CalibrationTaps::EndTime() || (track && !track->isPlaying())) Finish();
}

void UICalibration::Finish()
{
    StopTrack();
    m_result = m_taps.Measure();
    if (m_result)
    {
        m_tmpStatus->SetText(std::to_string(m_result->taps) + " taps measured");
        m_tmpResult->SetText("Median " + Signed(m_result->medianMs) + "\nspread \u00b1" +
                             Signed(m_result->spreadMs).substr(1) + "\nSave sets the offset to " +
                             Signed(*OffsetToSave()));
    }
    else
        m_tmpStatus->SetText("Too few taps to measure:\ntap on at least 8 of the 16 beats");
    ShowButtons(true);
}

std::optional<int> UICalibration::OffsetToSave() const
{
    if (!m_result) return std::nullopt;
    const GameOptions& options = OptionsStore::Get();
    const double latencyMs = options.m_compensateLatency ? engine::Audio::OutputLatency() * 1000.0 : 0.0;
    const long offset = std::lround(m_result->medianMs - latencyMs);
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
        m_btnSave->SetActive(false);
        if (UISettingMore* settings = GetMenu<UISettingMore>()) settings->Refresh();
    }
}
