#include "songs/SongDataFactory.h"

#include "chart/ChartFileName.h"
#include "chart/NoteGeneration.h"
#include "engine/core/WeakRef.h"
#include "engine/web/AudioClipDownload.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "songs/DownloadFileUtil.h"
#include "songs/FileHelper.h"
#include "songs/FileUtilities.h"
#include "songs/SongDataJson.h"
#include "songs/SongFileCheck.h"
#include "songs/SongServer.h"
#include "songs/UserDataManager.h"

#include <exception>
#include <filesystem>
#include <set>

using Nuvari::Utils::DownloadFileUtil;
using Nuvari::Utils::FileUtilities;

namespace
{
// Whether chart bytes can be played: the published file, decrypted and parsed into notes; else why not.
engine::Result<void> PlayableChart(const SongData& song, const std::vector<std::uint8_t>& bytes)
{
    SPINDLE_TRY(SongFileCheck::Matches(bytes, song.m_chartSize, song.m_chartSha256));
    bool parsed = false;
    std::string problem = "it holds no notes";
    try
    {
        Nuvari::Data::NoteGeneration::LoadFileContent(
            bytes, Nuvari::Data::Difficulty::Easy, [&](const auto&) { parsed = true; },
            [&](const std::string& message) { problem = message; });
    }
    catch (const std::exception& e)
    {
        problem = e.what();
    }
    if (parsed) return engine::Ok();
    return engine::Fail(problem);
}

// Whether the cached chart of `size` bytes at path can be played, else why not.
engine::Result<void> PlayableCachedChart(const SongData& song, const std::string& path, std::uintmax_t size)
{
    // Sized on disk first: a cached file far bigger than a chart is refused without reading it.
    SPINDLE_TRY(SongFileCheck::SizeMatches(size, song.m_chartSize));
    if (size > SongDataFactory::MAX_CHART_BYTES)
        return engine::Fail("it is larger than the limit of " + std::to_string(SongDataFactory::MAX_CHART_BYTES) +
                            " bytes");
    const auto bytes = FileUtilities::LoadFile(path, true);
    if (!bytes) return engine::Fail(bytes);
    return PlayableChart(song, *bytes);
}

// Whether the cached audio file is the one the catalogue published (also when it publishes nothing), else why not.
engine::Result<void> CachedAudioMatches(const SongData& song, const std::string& path)
{
    if (song.m_audioSize == 0 && song.m_audioSha256.empty()) return engine::Ok();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return engine::Fail("it cannot be read: " + ec.message());
    // Sized on disk first: a huge file in the cache is refused without reading it.
    SPINDLE_TRY(SongFileCheck::SizeMatches(size, song.m_audioSize));
    const auto bytes = FileUtilities::LoadFile(path, true);
    if (!bytes) return engine::Fail(bytes);
    return SongFileCheck::Matches(*bytes, song.m_audioSize, song.m_audioSha256);
}

// Writes a downloaded file over the cached one, whole or not at all; false (logged) when it cannot.
bool Store(const std::vector<std::uint8_t>& bytes, const std::string& name, const char* extension)
{
    const std::string path = SongDataFactory::CachedFilePath(name, extension);
    const auto saved = FileUtilities::SaveFile(bytes, path, true);
    if (!saved) PlatformLog::Error("Cannot store " + path + ": " + saved.ErrorText());
    return saved.HasValue();
}
// Whether bytes are the published chart or audio of the song (where the catalogue publishes a size or digest).
engine::Result<void> PublishedMatches(const SongData& song, const std::vector<std::uint8_t>& bytes, bool chart)
{
    return chart ? SongFileCheck::Matches(bytes, song.m_chartSize, song.m_chartSha256)
                 : SongFileCheck::Matches(bytes, song.m_audioSize, song.m_audioSha256);
}
} // namespace

void SongDataFactory::Awake()
{
    TSingleton::Awake();
    // Only the component that became the instance goes on; a duplicate reads no catalogue, and the
    // same test in Start keeps it from loading audio.
    if (!IsInstance()) return;
    m_isLoadDone = false;
    if (m_listSongData.empty()) LoadCatalogue(m_cataloguePath.empty() ? SongServer::CataloguePath() : m_cataloguePath);
}

void SongDataFactory::Start()
{
    if (IsInstance()) StartCoroutine(LoadCachedSongs());
}

bool SongDataFactory::LoadCatalogue(const std::string& path)
{
    m_listSongData.clear();
    engine::Result<std::vector<SongData>> songs = SongDataJson::LoadListFile(path);
    if (!songs)
    {
        PlatformLog::Error("The song catalogue cannot be read: " + songs.ErrorText());
        return false;
    }
    std::set<int32_t> ids;
    for (SongData& song : *songs)
    {
        // The name becomes the path of the cached files: it must not lead out of the writable folder.
        if (auto safe = FileUtilities::IsSafeFileName(song.m_name); !safe)
        {
            PlatformLog::Error("Catalogue song " + std::to_string(song.m_id) + " left out: its name \"" + song.m_name +
                               "\" is not a plain file name (" + safe.ErrorText() + ")");
            continue;
        }
        if (!ids.insert(song.m_id).second)
        {
            PlatformLog::Error("Catalogue song \"" + song.m_name + "\" left out: the id " + std::to_string(song.m_id) +
                               " is taken by an earlier song");
            continue;
        }
        m_listSongData.push_back(std::move(song));
    }
    return true;
}

engine::Coroutine SongDataFactory::LoadCachedSongs()
{
    // One song after the other keeps the menu responsive while the cache loads.
    for (std::size_t i = 0; i < m_listSongData.size(); ++i) co_await LoadCachedSong(m_listSongData[i].m_id);
    // Set only after the last song was tried, whether or not its audio could be loaded. An empty
    // catalogue gets here at once.
    m_isLoadDone = true;
}

engine::Coroutine SongDataFactory::LoadCachedSong(int id)
{
    const SongData* song = GetSongDataByID(id);
    if (!song || song->m_audioClip) co_return;
    const std::string path = CachedFilePath(song->m_name, ".mp3");
    if (!FileUtilities::IsFileExist(path, true)) co_return;
    // A file cut short by a server still decodes: only the published one is taken.
    if (const auto matches = CachedAudioMatches(*song, path); !matches)
    {
        PlatformLog::Warning("The cached audio " + path + " is not the song's (" + matches.ErrorText() +
                             "); it will be downloaded again");
        co_return;
    }
    // Streaming clips keep only the compressed bytes (about 4 MB a song instead of about 42 MB of samples).
    co_await FileHelper::LoadAutioClip(path, [this, id](std::shared_ptr<engine::AudioClip> clip) {
        SongData* loaded = GetSongDataByID(id);
        if (!clip || !loaded || loaded->m_audioClip) return;
        clip->SetName(loaded->m_name);
        loaded->m_audioClip = std::move(clip);
    });
}

SongData* SongDataFactory::GetSongDataByID(int IdIn)
{
    for (SongData& song : m_listSongData)
    {
        if (song.m_id == IdIn) return &song;
    }
    return nullptr;
}

// The chart is requested even when a good one is cached, unlike in DownloadMissingFiles; only the
// audio is skipped when a clip is already there.
void SongDataFactory::DownloadSongAndBinByID(int IdIn)
{
    SongData* song = GetSongDataByID(IdIn);
    if (!song) return;
    DownloadBin(*song);
    if (!song->m_audioClip) DownloadSong(*song);
}

std::string SongDataFactory::ChartUrl(const std::string& audioUrl)
{
    static const std::string from = ".mp3";
    static const std::string to = Nuvari::Data::CHART_EXTENSION;
    std::string url = audioUrl;
    for (std::size_t at = url.find(from); at != std::string::npos; at = url.find(from, at + to.size()))
        url.replace(at, from.size(), to);
    return url;
}

std::string SongDataFactory::CachedFilePath(const std::string& name, const char* extension)
{
    return FileUtilities::GetWritableFolder() + "/" + name + extension;
}

void SongDataFactory::DownloadBin(SongData& data)
{
    const int id = data.m_id;
    SongDownloadState& state = m_downloads[id];
    if (state.m_isDownloadingBin) return;
    state.m_isDownloadingBin = true;
    state.m_isFailed = false;
    if (!state.m_isDownloadingSong) state.m_progress = 0.0f;
    Notify(id);
    engine::WeakRef<SongDataFactory> self = this;
    engine::WebRequestOptions limits;
    // A body without a length stops near the catalogue's size, not at the general limit.
    limits.maxResponseBytes = SongFileCheck::DownloadLimit(data.m_chartSize, MAX_CHART_BYTES);
    DownloadFileUtil::Instance()->OnDownloadFile(
        SongServer::Resolve(ChartUrl(data.m_urlDownload)),
        [self, id](const std::shared_ptr<engine::WebRequest>& request) {
            if (SongDataFactory* factory = self.Get()) factory->OnBinDownloaded(id, request);
        },
        [self, id](float progress) {
            SongDataFactory* factory = self.Get();
            if (!factory) return;
            SongDownloadState& s = factory->m_downloads[id];
            if (!s.m_isDownloadingSong) s.m_progress = progress;
        },
        DOWNLOAD_STALL_LIMIT, false, DOWNLOAD_MAX_RETRY, 0.0f, limits);
}

void SongDataFactory::DownloadSong(SongData& data)
{
    const int id = data.m_id;
    SongDownloadState& state = m_downloads[id];
    if (state.m_isDownloadingSong) return;
    state.m_isDownloadingSong = true;
    state.m_isFailed = false;
    state.m_progress = 0.0f;
    Notify(id);
    engine::WeakRef<SongDataFactory> self = this;
    engine::WebRequestOptions limits;
    limits.maxResponseBytes = SongFileCheck::DownloadLimit(data.m_audioSize, limits.maxResponseBytes);
    DownloadFileUtil::Instance()->OnDownloadFile(
        SongServer::Resolve(data.m_urlDownload),
        [self, id](const std::shared_ptr<engine::WebRequest>& request) {
            if (SongDataFactory* factory = self.Get()) factory->OnSongDownloaded(id, request);
        },
        [self, id](float progress) {
            if (SongDataFactory* factory = self.Get()) factory->m_downloads[id].m_progress = progress;
        },
        DOWNLOAD_STALL_LIMIT, false, DOWNLOAD_MAX_RETRY, 0.0f, limits);
}

void SongDataFactory::OnBinDownloaded(int id, const std::shared_ptr<engine::WebRequest>& request)
{
    m_downloads[id].m_isDownloadingBin = false;
    SongData* song = GetSongDataByID(id);
    if (!song) return;
    if (!request)
    {
        Fail(id, "The chart of " + song->m_songName + " could not be downloaded");
        return;
    }
    // A chart that is not the published one, or does not decrypt and parse, would only fail the run later:
    // keep the old one instead.
    if (const auto playable = PlayableChart(*song, request->Bytes()); !playable)
    {
        PlatformLog::Error("Downloaded chart of " + song->m_name + " refused: " + playable.ErrorText());
        if (!PublishedMatches(*song, request->Bytes(), true) && TryAgainAfterRefusal(id, m_refusals[id].chart, true))
            return;
        Fail(id, "The chart of " + song->m_songName + " is damaged on the server");
        return;
    }
    if (!Store(request->Bytes(), song->m_name, Nuvari::Data::CHART_EXTENSION))
    {
        Fail(id, "The chart of " + song->m_songName + " could not be stored");
        return;
    }
    Succeeded(id);
}

void SongDataFactory::OnSongDownloaded(int id, const std::shared_ptr<engine::WebRequest>& request)
{
    m_downloads[id].m_isDownloadingSong = false;
    SongData* song = GetSongDataByID(id);
    if (!song) return;
    if (!request)
    {
        Fail(id, "The song " + song->m_songName + " could not be downloaded");
        return;
    }
    // A body cut short still decodes, and another song's file decodes too: only the published file is taken.
    if (const auto published = PublishedMatches(*song, request->Bytes(), false); !published)
    {
        PlatformLog::Error("Downloaded audio of " + song->m_name + " refused: " + published.ErrorText());
        if (TryAgainAfterRefusal(id, m_refusals[id].audio, false)) return;
        Fail(id, "The song " + song->m_songName + " did not download whole");
        return;
    }
    auto clip = engine::AudioClipDownload::GetAudioClip(*request, true);
    if (!clip)
    {
        PlatformLog::Error("Downloaded audio of " + song->m_name + " refused: " + clip.ErrorText());
        Fail(id, "The song " + song->m_songName + " is damaged on the server");
        return;
    }
    (*clip)->SetName(song->m_name);
    // The song is playable from here on, even if storing the file fails below.
    song->m_audioClip = std::move(clip).Value();
    m_downloads[id].m_progress = 1.0f;
    Store(request->Bytes(), song->m_name, ".mp3");
    Succeeded(id);
}

bool SongDataFactory::TryAgainAfterRefusal(int id, int& refusals, bool chart)
{
    // With a limit of 3, the first three refused files each start another download and the fourth
    // returns false, which makes the caller report the failure. Audio and chart have separate
    // counts, and only RetryDownload resets them.
    if (refusals >= DOWNLOAD_MAX_RETRY) return false;
    ++refusals;
    SongData* song = GetSongDataByID(id);
    if (!song) return false;
    // Marked before the download starts, because that call notifies the listener, which should
    // already see a retry.
    m_downloads[id].m_isRetrying = true;
    if (chart)
        DownloadBin(*song);
    else
        DownloadSong(*song);
    return true;
}

void SongDataFactory::Fail(int id, const std::string& message)
{
    SongDownloadState& state = m_downloads[id];
    state.m_isFailed = true;
    state.m_isRetrying = false;
    state.m_failMessage = message;
    PlatformLog::Tell(engine::LogLevel::Error, message);
    Notify(id);
}

void SongDataFactory::Succeeded(int id)
{
    SongDownloadState& state = m_downloads[id];
    // While the song's other file is still downloading, the retry mark stays; the last one to
    // finish removes it. m_isFailed is left alone, so a success of one file does not hide a
    // failure of the other.
    if (!state.IsDownloading()) state.m_isRetrying = false;
    Notify(id);
}

void SongDataFactory::Notify(int id)
{
    if (m_downloadListener) m_downloadListener(id);
}

SongDownloadState SongDataFactory::GetDownloadState(int id) const
{
    // Uses find so that asking about a song adds no entry; the caller gets a copy that does not
    // follow later changes.
    const auto it = m_downloads.find(id);
    return it == m_downloads.end() ? SongDownloadState{} : it->second;
}

void SongDataFactory::RetryDownload(int id)
{
    // A retry asked for from outside starts with a fresh allowance of refusals for both files.
    m_refusals.erase(id);
    SongDownloadState& state = m_downloads[id];
    // Remembered before the flag is cleared, because the song counts as retrying only if it had
    // failed and a download really started below. If no file was missing, the mark is not set.
    const bool failedBefore = state.m_isFailed;
    state.m_isFailed = false;
    state.m_failMessage.clear();
    DownloadMissingFiles(id);
    if (m_downloads[id].IsDownloading()) m_downloads[id].m_isRetrying = failedBefore;
}

bool SongDataFactory::IsChartReady(int id)
{
    const SongData* song = GetSongDataByID(id);
    if (!song) return false;
    const std::string path = CachedFilePath(song->m_name, Nuvari::Data::CHART_EXTENSION);
    std::error_code ec;
    ChartCheck now;
    now.exists = std::filesystem::is_regular_file(path, ec);
    if (!now.exists) return false;
    now.size = std::filesystem::file_size(path, ec);
    now.changed = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
    ChartCheck& known = m_chartChecks[id];
    if (known.exists && known.size == now.size && known.changed == now.changed) return known.valid;
    const auto playable = PlayableCachedChart(*song, path, now.size);
    now.valid = playable.HasValue();
    if (!playable) PlatformLog::Warning("The cached chart " + path + " cannot be played: " + playable.ErrorText());
    known = now;
    return now.valid;
}

bool SongDataFactory::IsSongReady(int id)
{
    const SongData* song = GetSongDataByID(id);
    // The clip is tested first because it costs nothing, while the chart check has to ask the file
    // system.
    return song && song->m_audioClip && IsChartReady(id);
}

void SongDataFactory::DownloadMissingFiles(int id)
{
    SongData* song = GetSongDataByID(id);
    if (!song) return;
    if (!IsChartReady(id)) DownloadBin(*song);
    // A cached file that the start-up loader has not reached yet is loaded by it, not fetched again.
    const bool cachedAudioPending =
        !m_isLoadDone && FileUtilities::IsFileExist(CachedFilePath(song->m_name, ".mp3"), true);
    if (!song->m_audioClip && !cachedAudioPending) DownloadSong(*song);
}

engine::Coroutine SongDataFactory::DownloadBackground()
{
    UserDataManager* progress = UserDataManager::Instance();
    if (progress && progress->m_userData)
    {
        const int current = progress->m_userData->m_songIndex;
        for (SongData& song : m_listSongData)
        {
            const SongDataSave* saved = progress->GetSongDataSaveByID(song.m_id);
            // m_songIndex is compared with the song's id, not with its position in the list. A
            // current song that is locked or has no saved record starts no download.
            if (!saved || !saved->m_isUnlock || song.m_id != current) continue;
            // A good cached chart is kept: a dead server then does not stand between the player and the song.
            DownloadMissingFiles(song.m_id);
            break;
        }
    }
    co_await engine::NextFrame{};
}

// Returns nothing despite its name: it overwrites these four fields of each initial record and
// leaves the record's other fields as authored.
void SongDataFactory::GetName()
{
    for (SongData& song : m_listSongData)
    {
        song.m_SongDataConfig.m_name = song.m_name;
        song.m_SongDataConfig.m_id = song.m_id;
        song.m_SongDataConfig.m_songName = song.m_songName;
        song.m_SongDataConfig.m_artistName = song.m_artistName;
    }
}
