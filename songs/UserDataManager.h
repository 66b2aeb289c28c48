#pragma once

#include "foundation/TSingleton.h"
#include "songs/UserData.h"

#include <memory>
#include <string>

/// The player's progress: one `UserData` in memory, written in full as one JSON document under
/// `KEY_SAVE` in the settings store after every change. Loads when it starts; until then `m_userData`
/// is unset. Records handed out by the lookups stay valid until the next load.
class UserDataManager : public TSingleton<UserDataManager>
{
public:
    /// The store key of the document.
    std::string KEY_SAVE = "SpindleRushData";
    /// The live document; screens read it directly, and those that change it call Save.
    std::unique_ptr<UserData> m_userData;

    /// What the player is told, once a session, when progress stops reaching the disk (full or read-only).
    static constexpr const char* SAVE_PROBLEM_MESSAGE = "Progress cannot be saved right now";

    /// Writes the whole document under the key and flushes the store to disk; between BeginChanges and
    /// CommitChanges it only notes that a write is due.
    void Save();
    /// Changes from here to CommitChanges land together, in one write of the store: a crash keeps all
    /// of them or none (the end of a run: completion, score and stars). Pairs nest.
    void BeginChanges();
    void CommitChanges();
    /// SAVE_PROBLEM_MESSAGE the first time it is asked after a save did not reach the disk, then empty for
    /// the rest of the session: the page on screen shows it once.
    std::string TakeSaveProblemNotice();
    /// Whether the last save reached the disk (true before any save).
    bool LastSaveReachedDisk() const { return m_lastSaveStored; }
    /// Reads the stored document (or sets up a first launch), adds records for new catalogue songs and
    /// backgrounds, and saves. Runs when the component starts.
    void LoadData();

    /// The first song record with that id, or nullptr.
    SongDataSave* GetSongDataSaveByID(int IdIn);
    /// The current song's score, and its best score when higher.
    void UpdateScore(int ScoreIn);
    /// The current song's stars, never lowered.
    void UpdateStarRate(int StarRate);
    void UpdateCompleteSong(int id);
    void ChangeSongIndex(int id);
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    /// The first background record with that id, or nullptr.
    BackgroundDataSave* GetBackGroundDataSaveByID(int IdIn);
    /// Selects that background and clears the mark on all others.
    void UpdateSelectedBackGround(int IdBG);
    void UpdateUnlockBackGround(int IdBG);

    /// The key under which this load kept a stored document it could not read whole; empty otherwise.
    std::string KeyOfUnreadableCopy() const;

protected:
    void Start() override;

private:
    bool ReadStored();
    void SetUpDefaults();
    void AddNewCatalogueSongs();
    void MatchConfiguredBackgrounds();
    /// Runs change on the live document and saves; nothing without a document.
    template <class ChangeFn> void ChangeAndSave(const char* what, ChangeFn change);

    std::string m_unreadableCopyKey;
    int m_changeDepth = 0;
    bool m_saveDue = false;
    bool m_saveProblemSeen = false;
    bool m_saveProblemToTell = false;
    bool m_lastSaveStored = true;
};
