#include "run/RunSong.h"

#include "chart/ChartFileName.h"
#include "songs/FileUtilities.h"

#include <cctype>
#include <filesystem>
#include <fstream>

using Nuvari::Utils::FileUtilities;
namespace fs = std::filesystem;

namespace
{
constexpr const char* AUDIO_EXTENSION = ".mp3";

/// Copies the file at `from` into the data folder as `name`, through the same atomic save a download uses.
bool Store(const std::string& from, const std::string& name, std::string& error)
{
    const std::optional<FileUtilities::Bytes> bytes = FileUtilities::LoadFile(from, true);
    if (!bytes)
    {
        error = "cannot read " + from;
        return false;
    }
    const std::string target = FileUtilities::GetWritablePath(name);
    if (target.empty() || !FileUtilities::SaveFile(*bytes, target, true))
    {
        error = "cannot store " + name + " in the data folder " + FileUtilities::GetWritableFolder();
        return false;
    }
    return true;
}

/// A Standard MIDI file starts with "MThd"; a chart is its ciphertext, which never does by chance alone.
bool IsPlainMidi(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    return in.read(head, sizeof head) && std::string(head, sizeof head) == "MThd";
}

bool StoreSongFiles(const SongData& song, const std::string& chartPath, const std::string& audioPath,
                    std::string& error)
{
    std::string reason;
    if (!FileUtilities::IsSafeFileName(song.m_name, &reason))
    {
        error = "song file name \"" + song.m_name + "\" refused: " + reason;
        return false;
    }
    return Store(chartPath, Nuvari::Data::ChartFileName(song.m_name), error) &&
           Store(audioPath, song.m_name + AUDIO_EXTENSION, error);
}
} // namespace

std::optional<SongData> RunSong::FromFiles(const std::string& chartPath, const std::string& audioPath,
                                           std::string& error)
{
    SongData song;
    song.m_name = "Custom_";
    for (const char c : fs::path(chartPath).stem().string())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') song.m_name += c;
    song.m_songName = fs::path(chartPath).stem().string();
    song.m_SongDataConfig.m_name = song.m_name;
    song.m_SongDataConfig.m_songName = song.m_songName;
    song.m_SongDataConfig.m_isUnlock = true;
    if (IsPlainMidi(chartPath))
    {
        error = chartPath +
                " is a plain MIDI file, but the game plays encrypted charts; make one with: spindle-chart encrypt " +
                chartPath + " CHART.bin";
        return std::nullopt;
    }
    if (!StoreSongFiles(song, chartPath, audioPath, error)) return std::nullopt;
    return song;
}

bool RunSong::LoadAudio(SongData& song, std::string& error)
{
    const std::string path = FileUtilities::GetWritablePath(song.m_name + AUDIO_EXTENSION);
    std::string reason;
    song.m_audioClip = engine::AudioClip::FromFile(path, true, &reason);
    if (!song.m_audioClip) error = "the audio of " + song.m_name + " does not load: " + reason;
    return static_cast<bool>(song.m_audioClip);
}
