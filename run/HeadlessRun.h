#pragma once

#include "run/Autoplay.h"
#include "run/HeadlessHud.h"
#include "run/RunCatalogue.h"
#include "run/RunProgress.h"
#include "run/RunSceneFlow.h"
#include "songlinks/SongsLinks.h"

#include <cstdint>
#include <string>

namespace engine
{
class Engine;
}
class HeadlessPages;
class SnowGamePlayManager;

/// One whole run of one song in the play scene, driven frame by frame on an engine without a window:
/// the song's record stands in the catalogue, the progress is kept in memory, the automatic player gives
/// the first touch and aims. The run ends when its result is saved, or fails when the song does not load.
class HeadlessRun
{
public:
    struct Result
    {
        bool ended = false;
        /// Why the run did not end (the loading page's message, or a run that never finished).
        std::string failure;
        int score = 0;
        int maxScore = 0;
        int stars = 0;
        int bestScore = 0;
        /// False when the run's result went to the progress store and did not reach the disk.
        bool saved = true;
        std::uint64_t frames = 0;
        /// Game time the run took, in seconds.
        double seconds = 0.0;
    };

    /// A one-off song: its record stands in for the catalogue and the progress is kept in memory.
    /// `pointer` moves the engine's primary pointer (the backend's input), as a finger would.
    /// `keys` presses and releases keys the same way (the keyboard-only autoplay).
    HeadlessRun(SongData song, AutoplayMode mode, Autoplay::PointerSink pointer, Autoplay::KeySink keys = {});
    /// Catalogue song `songId` through the song catalogue and the progress store, which must exist (see
    /// FetchCatalogueSong).
    HeadlessRun(int songId, AutoplayMode mode, Autoplay::PointerSink pointer, Autoplay::KeySink keys = {});

    /// The pad's stick of the automatic player (the pad-only autoplay).
    void SetStick(Autoplay::StickSink stick) { m_stick = std::move(stick); }

    /// What the menu does before a song starts: makes the catalogue and the progress store (kept across
    /// scenes) when they are missing, waits for the store to load, makes `songId` the current song and
    /// downloads its audio and chart from the song server, running frames until they have arrived. An error
    /// for an unknown song or a failed download.
    /// `assetsDir`, when given, holds the catalogue and the song files in place of the shipped ones.
    static engine::Result<void> FetchCatalogueSong(engine::Engine& engine, int songId, const std::string& assetsDir);
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    /// Plays the song's notes of `difficulty` (Easy by default); a catalogue song's remembered choice
    /// stays as it is.
    void SetDifficulty(Nuvari::Data::Difficulty difficulty)
    {
        m_progress.m_difficulty = difficulty;
        m_progressLink.OverrideDifficulty(difficulty);
    }
    /// The scene's own HUD (score plate, bonus texts from the pool, ...) in place of the recording one.
    void UseSceneHud() { m_sceneHud = true; }
    /// Sets the season and loads the play scene at the end of the engine's current frame (or at once
    /// between frames).
    void Begin();
    /// Begins when that has not been done, then runs frames until the run ends, fails, or `maxFrames`
    /// have run.
    Result Run(engine::Engine& engine, std::uint64_t maxFrames);
    /// Frames enough for the whole song at `fixedStep`, with room for loading and the revive page.
    std::uint64_t FrameBudget(double fixedStep) const;

    SnowGamePlayManager* Controller() const;
    HeadlessPages* Pages() const { return m_pages; }
    HeadlessHud& Hud() { return m_hud; }
    RunProgress& Progress() { return m_progress; }
    /// The one-off song's record (its audio may be taken away or handed over while the run loads).
    RunCatalogue& OneOffCatalogue() { return m_catalogue; }
    RunSceneFlow& Flow() { return m_flow; }

private:
    void BuildScene();

    SongCatalogue& Catalogue();

    int m_songId = 0;
    bool m_useStores = false;
    CatalogueLink m_catalogueLink;
    ProgressLink m_progressLink;
    AutoplayMode m_mode;
    Autoplay::PointerSink m_pointer;
    Autoplay::KeySink m_keys;
    Autoplay::StickSink m_stick;
    RunCatalogue m_catalogue;
    RunProgress m_progress;
    HeadlessHud m_hud;
    RunSceneFlow m_flow;
    HeadlessPages* m_pages = nullptr;
    std::string m_failure;
    bool m_leftForMenu = false;
    bool m_begun = false;
    bool m_sceneHud = false;
};
