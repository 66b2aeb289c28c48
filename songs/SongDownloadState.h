#pragma once

#include <string>

/// What the song list shows about a song's downloads.
struct SongDownloadState
{
    /// The audio download is under way.
    bool m_isDownloadingSong = false;
    /// The chart download is under way.
    bool m_isDownloadingBin = false;
    /// Progress of the audio download (of the chart's while only that runs), 0 to 1.
    float m_progress = 0.0f;
    /// The last download of the song failed; cleared when a new one starts.
    bool m_isFailed = false;
    /// The download under way is a new try after a failed one (the received file was not the song's, or a
    /// retry was asked for after a failure).
    bool m_isRetrying = false;
    /// Why, for the player.
    std::string m_failMessage;

    bool IsDownloading() const { return m_isDownloadingSong || m_isDownloadingBin; }
};
