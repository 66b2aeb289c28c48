/*
 * Owns the player's progress in memory and keeps the stored copy in step with it. LoadData reads
 * the stored document or sets up a first launch's progress, adds songs new to the catalogue, fits
 * the backgrounds to the configured ones and saves. Later changes go through ChangeAndSave to
 * Save, the one place that writes the progress; BeginChanges and CommitChanges join several writes
 * into one. The song catalogue and the background configuration must exist before Start, or the
 * steps that need them are skipped.
 */
#include "songs/UserDataManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/UnreadableValue.h"
#include "foundation/PlatformLog.h"
#include "songs/BackgroundData.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataJson.h"

void UserDataManager::Start()
{
    LoadData();
}

void UserDataManager::LoadData()
{
    if (engine::PlayerPrefs::HasKey(KEY_SAVE))
    {
        // False comes back only when the text is not a JSON object; a document read in part counts
        // as read and keeps its good fields.
        if (!ReadStored()) SetUpDefaults();
    }
    else
    {
        SetUpDefaults();
        PlatformLog::Error(engine::PlayerPrefs::GetString(KEY_SAVE));
    }
    // These two steps need m_userData, so they follow the loading, and they come before Save so
    // that what they add is stored as well.
    AddNewCatalogueSongs();
    MatchConfiguredBackgrounds();
    Save();
}

bool UserDataManager::ReadStored()
{
    const std::string text = engine::PlayerPrefs::GetString(KEY_SAVE);
    UserDataJson::ReadResult read = UserDataJson::Read(text);
    // An empty list also means that the text was parsed, because Read adds a problem whenever
    // parsing fails.
    if (read.problems.empty())
    {
        m_userData = std::make_unique<UserData>(std::move(read.data));
        PlatformLog::Info(text);
        return true;
    }
    // The next save would replace the stored value: keep it first, so nothing the player earned is lost.
    const engine::Result<std::string> kept = engine::KeepUnreadableValue(KEY_SAVE);
    // Empty when no copy could be made; KeyOfUnreadableCopy hands it out.
    m_unreadableCopyKey = kept.ValueOr(std::string());
    const std::string where =
        kept ? "it was kept as \"" + *kept + "\"" : "it could not be kept aside (" + kept.ErrorText() + ")";
    std::string detail;
    for (const std::string& problem : read.problems) detail += "\n  " + problem;
    // m_userData is not touched on this path; LoadData calls SetUpDefaults after the false.
    if (!read.parsed)
    {
        PlatformLog::Tell(engine::LogLevel::Error, "The saved progress cannot be read; " + where +
                                                       " and the game starts from a first launch's progress:" + detail);
        return false;
    }
    m_userData = std::make_unique<UserData>(std::move(read.data));
    PlatformLog::Tell(engine::LogLevel::Warning,
                      "The saved progress was read in part; " + where +
                          ", and what could not be read starts from a first launch's values:" + detail);
    return true;
}

std::string UserDataManager::KeyOfUnreadableCopy() const
{
    return m_unreadableCopyKey;
}

void UserDataManager::SetUpDefaults()
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    // Without a catalogue no UserData is created, so progress without any songs is not stored as
    // if it were a first launch's.
    if (!catalogue)
    {
        PlatformLog::Error("Level Data Config not Init");
        return;
    }
    m_userData = std::make_unique<UserData>();
    for (const SongData& song : catalogue->m_listSongData)
        m_userData->m_listSongDataSave.push_back(song.m_SongDataConfig);
    Save();
}

void UserDataManager::AddNewCatalogueSongs()
{
    SongDataFactory* catalogue = SongDataFactory::Instance();
    if (!m_userData || !catalogue) return;
    for (const SongData& song : catalogue->m_listSongData)
    {
        // A song that already has a record is left alone, so its scores and unlocks stay.
        if (!GetSongDataSaveByID(song.m_id)) m_userData->m_listSongDataSave.push_back(song.m_SongDataConfig);
    }
}

void UserDataManager::MatchConfiguredBackgrounds()
{
    BackgroundData* configured = BackgroundData::Instance();
    if (!m_userData || !configured) return;
    std::vector<BackgroundDataSave>& saved = m_userData->m_listBackgroundSave;
    for (std::size_t i = 0; i < configured->m_listBG.size(); ++i)
    {
        // i never passes the size, because each append lets the list grow along with it. With 2
        // saved and 4 configured backgrounds, 0 and 1 get fresh m_bgData but keep their unlock and
        // selection, and 2 and 3 are appended. Saved records past the configured ones stay as they
        // are.
        if (i == saved.size())
            saved.push_back(configured->m_listBG[i]);
        else
            // Stored asset references do not survive a restart; the configured record of the same place has them.
            saved[i].m_bgData = configured->m_listBG[i].m_bgData;
    }
}

void UserDataManager::Save()
{
    if (!m_userData)
    {
        // Nothing to write: the catalogue was missing at a first launch. An empty store stays empty, so the
        // next launch sets up defaults properly.
        PlatformLog::Warning("No progress to save");
        return;
    }
    // Within a group of changes the write is only marked as due; the outermost CommitChanges makes
    // it.
    if (m_changeDepth > 0)
    {
        m_saveDue = true;
        return;
    }
    m_saveDue = false;
    const auto stored = engine::PlayerPrefs::SetString(KEY_SAVE, UserDataJson::Write(*m_userData));
    // Once stored the text is durable: folding the store's log into its file only keeps it small, and a fold that
    // fails (the store logs why) loses nothing and is tried again at the next save.
    (void)engine::PlayerPrefs::Save();
    m_lastSaveStored = stored.HasValue();
    // m_lastSaveStored follows each attempt, but only the first failure is reported:
    // m_saveProblemSeen is not cleared here, even by a later success.
    if (stored || m_saveProblemSeen) return;
    // The game goes on with the progress in memory; the player hears of it once.
    m_saveProblemSeen = true;
    // Separate from m_saveProblemSeen because TakeSaveProblemNotice clears this one when it hands
    // out the message.
    m_saveProblemToTell = true;
    PlatformLog::Tell(engine::LogLevel::Error,
                      "The progress did not reach the disk; it is kept in memory until the game ends (" +
                          stored.ErrorText() + ")");
}

void UserDataManager::BeginChanges()
{
    // Calls nest, and each needs its own CommitChanges; until the depth is back at 0, Save writes
    // nothing.
    ++m_changeDepth;
}

void UserDataManager::CommitChanges()
{
    // A commit without a begin is ignored, so the depth cannot fall below 0.
    if (m_changeDepth == 0) return;
    // After two begins and three updates, the first commit lowers the depth to 1 and writes
    // nothing; the second lowers it to 0 and writes once. A group without a change writes nothing.
    if (--m_changeDepth == 0 && m_saveDue) Save();
}

std::string UserDataManager::TakeSaveProblemNotice()
{
    if (!m_saveProblemToTell) return {};
    m_saveProblemToTell = false;
    return SAVE_PROBLEM_MESSAGE;
}

// The pointer leads into the vector, so adding records or loading again can invalidate it; use it
// at once. Null means no progress or no such id, and of duplicates the first is found.
SongDataSave* UserDataManager::GetSongDataSaveByID(int IdIn)
{
    if (!m_userData) return nullptr;
    for (SongDataSave& song : m_userData->m_listSongDataSave)
    {
        if (song.m_id == IdIn) return &song;
    }
    return nullptr;
}

BackgroundDataSave* UserDataManager::GetBackGroundDataSaveByID(int IdIn)
{
    if (!m_userData) return nullptr;
    for (BackgroundDataSave& bg : m_userData->m_listBackgroundSave)
    {
        if (bg.m_id == IdIn) return &bg;
    }
    return nullptr;
}

// Applies the change before Save, so the write includes it. The what text only names the caller in
// the log.
template <class ChangeFn> void UserDataManager::ChangeAndSave(const char* what, ChangeFn change)
{
    if (!m_userData)
    {
        PlatformLog::Error(std::string(what) + ": the progress is not loaded");
        return;
    }
    change(*m_userData);
    Save();
}

void UserDataManager::UpdateScore(int ScoreIn)
{
    // m_songIndex holds a song's m_id, not a position in the list. Without progress the 0 does not
    // matter, as the lookup then gives null.
    SongDataSave* song = GetSongDataSaveByID(m_userData ? m_userData->m_songIndex : 0);
    if (!song)
    {
        PlatformLog::Error("UpdateScore: no record of the current song");
        return;
    }
    ChangeAndSave("UpdateScore", [&](UserData&) {
        song->m_score = ScoreIn;
        // The last score is replaced even by a lower one, the best only rises: with a best of 500,
        // a run of 300 leaves 300 and 500.
        if (song->m_bestScore < ScoreIn) song->m_bestScore = ScoreIn;
    });
}

void UserDataManager::UpdateStarRate(int StarRate)
{
    SongDataSave* song = GetSongDataSaveByID(m_userData ? m_userData->m_songIndex : 0);
    if (!song)
    {
        PlatformLog::Error("UpdateStarRate: no record of the current song");
        return;
    }
    ChangeAndSave("UpdateStarRate", [&](UserData&) {
        // A rating that is not higher leaves the record as it was.
        if (song->m_starRate < StarRate) song->m_starRate = StarRate;
    });
}

void UserDataManager::UpdateCompleteSong(int id)
{
    SongDataSave* song = GetSongDataSaveByID(id);
    if (!song)
    {
        PlatformLog::Error("UpdateCompleteSong: no record of song " + std::to_string(id));
        return;
    }
    // The captured pointer stays good because the change runs at once and adds no record.
    ChangeAndSave("UpdateCompleteSong", [&](UserData&) { song->m_isCompleted = true; });
}

void UserDataManager::ChangeSongIndex(int id)
{
    ChangeAndSave("ChangeSongIndex", [&](UserData& data) { data.m_songIndex = id; });
}

void UserDataManager::ToggleMusic()
{
    ChangeAndSave("ToggleMusic", [](UserData& data) { data.m_music = !data.m_music; });
}

void UserDataManager::ToggleSound()
{
    ChangeAndSave("ToggleSound", [](UserData& data) { data.m_sound = !data.m_sound; });
}

void UserDataManager::ToggleVibration()
{
    ChangeAndSave("ToggleVibration", [](UserData& data) { data.m_vibration = !data.m_vibration; });
}

void UserDataManager::UpdateSelectedBackGround(int IdBG)
{
    // Looked up first because an unknown id would make the loop below deselect every background.
    const BackgroundDataSave* chosen = GetBackGroundDataSaveByID(IdBG);
    if (!chosen)
    {
        PlatformLog::Error("UpdateSelectedBackGround: no background " + std::to_string(IdBG));
        return;
    }
    const int32_t id = chosen->m_id;
    ChangeAndSave("UpdateSelectedBackGround", [id](UserData& data) {
        // One pass selects the chosen background and deselects the others.
        for (BackgroundDataSave& bg : data.m_listBackgroundSave) bg.m_selected = bg.m_id == id;
    });
}

void UserDataManager::UpdateUnlockBackGround(int IdBG)
{
    BackgroundDataSave* bg = GetBackGroundDataSaveByID(IdBG);
    if (!bg)
    {
        PlatformLog::Error("UpdateUnlockBackGround: no background " + std::to_string(IdBG));
        return;
    }
    // Sets only the unlock; selecting the background takes a call of UpdateSelectedBackGround.
    ChangeAndSave("UpdateUnlockBackGround", [bg](UserData&) { bg->m_unlocked = true; });
}
