#pragma once

#include "engine/core/Coroutine.h"
#include "foundation/TSingleton.h"
#include "songs/SongData.h"
#include "songs/SongDownloadState.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class WebRequest;
}

/// The song catalogue: the songs the game offers, in display order, read from the shipped catalogue
/// file when the component wakes. Loads the audio that earlier downloads left in the writable folder
/// when it starts, and downloads a song's audio (".mp3") and chart (".bin") on demand from the song
/// server (SongServer), keeping both in the writable folder under the song's `m_name`. Kept across
/// scene loads: downloads started in the menu finish while the play scene loads.
class SongDataFactory : public TSingleton<SongDataFactory>
{
public:
    /// Download limits: polls without progress per stall (times 10), and retries after the first try.
    static constexpr float DOWNLOAD_STALL_LIMIT = 30.0f;
    static constexpr int DOWNLOAD_MAX_RETRY = 3;
    /// A chart is a few kilobytes: an answer far larger is not one, and is cut off before it fills memory.
    static constexpr std::size_t MAX_CHART_BYTES = 4u * 1024u * 1024u;

    /// Called with a song's id whenever a download of it starts, ends or fails (the menu's rows).
    using DownloadListener = std::function<void(int id)>;

    /// The catalogue in display order. Filled before Awake (tests, tools), it is kept; else Awake reads
    /// `m_cataloguePath`, or the shipped catalogue when that is empty.
    std::vector<SongData> m_listSongData;
    std::string m_cataloguePath;
    /// False until the start-up loading of cached audio has finished.
    bool m_isLoadDone = false;

    /// Reads a catalogue file into m_listSongData. Entries whose `m_name` is not a plain file name or
    /// whose id repeats are left out (logged). Addresses stay as authored: relative ones are resolved
    /// against the song server when a download starts. False, with the list empty, when the file
    /// cannot be read.
    bool LoadCatalogue(const std::string& path);

    /// The first entry with that id, or nullptr; valid while the catalogue lives.
    SongData* GetSongDataByID(int IdIn);
    /// DownloadBin, then DownloadSong when the entry has no audio; nothing for an unknown id.
    void DownloadSongAndBinByID(int IdIn);
    /// Fetches the chart (the audio address with ".bin" for ".mp3") and keeps it once it decrypts and
    /// parses.
    void DownloadBin(SongData& data);
    /// Fetches the audio, sets `m_audioClip` once it decodes, and keeps the file.
    void DownloadSong(SongData& data);
    /// The downloads of the current song when it is unlocked; ends one frame later, the downloads go on.
    engine::Coroutine DownloadBackground();
    /// Authoring: copies each entry's name, id and texts into its initial progress record.
    void GetName();

    /// Whether the song's chart is in the writable folder and whole (its size and digest as the catalogue
    /// says, where it says; it decrypts and parses). Checked again only when the file changes.
    bool IsChartReady(int id);
    /// Whether the song can be played: its audio is loaded and its chart is ready.
    bool IsSongReady(int id);
    /// The one cache rule of the menu and of `--song`: fetches whichever of the song's files is missing or
    /// broken, and keeps a good cached one instead of fetching it again. Nothing for an unknown id.
    void DownloadMissingFiles(int id);

    /// A routine for the caller to run (and await): loads the song's cached audio, when it is there and is
    /// the published file, through the file audio loader, and sets `m_audioClip`.
    engine::Coroutine LoadCachedSong(int id);

    /// The download state of a song (a default one for a song never downloaded).
    SongDownloadState GetDownloadState(int id) const;
    /// Clears a failure and fetches what the song still lacks (DownloadMissingFiles), as a new try.
    void RetryDownload(int id);
    void SetDownloadListener(DownloadListener listener) { m_downloadListener = std::move(listener); }

    /// The chart address of an audio address: every ".mp3" replaced by ".bin".
    static std::string ChartUrl(const std::string& audioUrl);
    /// Writable folder + "/" + name + extension.
    static std::string CachedFilePath(const std::string& name, const char* extension);

protected:
    void Awake() override;
    void Start() override;

private:
    /// What IsChartReady found for a cached chart in one state of its file.
    struct ChartCheck
    {
        bool exists = false;
        std::uintmax_t size = 0;
        std::int64_t changed = 0;
        bool valid = false;
    };
    /// How many received files a song's downloads refused (not the song's) and tried again.
    struct Refusals
    {
        int audio = 0;
        int chart = 0;
    };

    engine::Coroutine LoadCachedSongs();
    void OnBinDownloaded(int id, const std::shared_ptr<engine::WebRequest>& request);
    void OnSongDownloaded(int id, const std::shared_ptr<engine::WebRequest>& request);
    /// A received file that is not the song's counts as a failed attempt: true when another try started.
    bool TryAgainAfterRefusal(int id, int& refusals, bool chart);
    void Fail(int id, const std::string& message);
    void Succeeded(int id);
    void Notify(int id);

    std::map<int32_t, SongDownloadState> m_downloads;
    std::map<int32_t, ChartCheck> m_chartChecks;
    std::map<int32_t, Refusals> m_refusals;
    DownloadListener m_downloadListener;
};
