#pragma once

#include "chart/Difficulty.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Coroutine.h"

#include <memory>
#include <optional>
#include <string>

// The play scene's controller reaches the pages, the HUD, the progress store, the catalogue and the scene
// flow only through these small interfaces, so that each can be the real component in
// the window and a recording one in a headless run.

/// The loading, revive and result pages of the play scene.
class GamePages
{
public:
    virtual ~GamePages() = default;
    virtual void EnableLoading(bool enable) = 0;
    virtual bool IsLoadingEnabled() const = 0;
    /// Shows `message` on the loading page with a way back to the menu; an empty message hides it.
    virtual void ShowLoadFailed(const std::string& message) = 0;
    /// The revive page; it ends the run itself when its countdown runs out.
    virtual void EnableRevive(bool enable) = 0;
    virtual void EnableGameComplete(bool enable) = 0;
    /// The pause page with "Resume", "Restart" and "Home".
    virtual void EnablePause(bool enable) = 0;
    /// The count before a paused run goes on (3, 2, 1) in place of the pause page's buttons; 0 shows them.
    virtual void ShowPauseCountdown(int seconds) = 0;
    /// Whether a page is open (or closing in this very frame): Escape then belongs to the page, not to the
    /// pause.
    virtual bool IsPageOpen() const = 0;
    /// Whether a page or a full-screen advertisement covers the play scene: presses then belong to it.
    virtual bool IsSceneCovered() const { return IsPageOpen(); }
};

/// The in-game display.
class GameHud
{
public:
    virtual ~GameHud() = default;
    /// The panel that invites the first touch.
    virtual void ShowPanelPlay(bool show) = 0;
    virtual void ScoreCounter(int score, const std::string& textBonus) = 0;
    virtual void ShowText(const std::string& textBonus) = 0;
    virtual void HitEff() = 0;
    virtual void ShowLives(int live) = 0;
    virtual void GameReset() = 0;
};

/// The saved progress, as far as a run reads and writes it.
class GameProgress
{
public:
    virtual ~GameProgress() = default;
    /// The current song's id.
    virtual int SongIndex() const = 0;
    virtual bool Vibration() const = 0;
    /// Whether the player wants sound effects.
    virtual bool Sound() const = 0;
    virtual void UpdateCompleteSong(int id) = 0;
    virtual void UpdateScore(int score) = 0;
    virtual void UpdateStarRate(int starRate) = 0;
    /// The updates between these two are saved together, in one write (a store without writes of its
    /// own ignores them).
    virtual void BeginChanges() {}
    virtual void CommitChanges() {}
    /// The current song's saved best score (at the run's difficulty).
    virtual int BestScore() const = 0;
    /// The difficulty the run plays, the one the player chose for the current song.
    virtual Nuvari::Data::Difficulty RunDifficulty() const { return Nuvari::Data::Difficulty::Easy; }
};

/// What a run needs of a catalogue song, as the catalogue holds it at the moment.
struct CatalogueSong
{
    /// File base name: the chart is writable folder + "/" + m_name + ".bin".
    std::string m_name;
    /// Missing until the cache or a download has filled it in.
    std::shared_ptr<engine::AudioClip> m_audioClip;
};

/// The song catalogue.
class SongCatalogue
{
public:
    virtual ~SongCatalogue() = default;
    /// The song with that id as it stands now, or nothing.
    virtual std::optional<CatalogueSong> GetSongDataByID(int id) = 0;
};

/// Scene changes.
class GameSceneFlow
{
public:
    virtual ~GameSceneFlow() = default;
    /// A routine for the controller to run: leaves for the menu.
    virtual engine::Coroutine LoadMenuScene() = 0;
    /// Loads the play scene again.
    virtual void LoadSceneGame() = 0;
};

/// What a play scene hands its controller; each link may be missing, and is then skipped.
struct GamePlayLinks
{
    GamePages* pages = nullptr;
    GameHud* hud = nullptr;
    GameProgress* progress = nullptr;
    SongCatalogue* catalogue = nullptr;
    GameSceneFlow* flow = nullptr;
};
