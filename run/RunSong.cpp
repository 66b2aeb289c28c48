/*
 * Brings a song from two files on disk into the data folder, then loads its audio from there.
 * FromFiles derives a base name from the chart's file name, refuses a plain MIDI file, and stores
 * chart and audio under that name. LoadAudio builds the same audio path again from m_name, so it
 * is to be called with a song whose files are already stored.
 */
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
engine::Result<void> Store(const std::string& from, const std::string& name)
{
    const auto bytes = FileUtilities::LoadFile(from, true);
    if (!bytes) return engine::Fail("cannot read " + from + ": ", bytes);
    const std::string target = FileUtilities::GetWritablePath(name);
    const auto saved =
        target.empty() ? engine::Fail("it is not a file name") : FileUtilities::SaveFile(*bytes, target, true);
    if (!saved)
        return engine::Fail("cannot store " + name + " in the data folder " + FileUtilities::GetWritableFolder() + ": ",
                            saved);
    return engine::Ok();
}

/// A Standard MIDI file starts with "MThd"; a chart is its ciphertext, which never does by chance alone.
bool IsPlainMidi(const std::string& path)
{
    // A file that cannot be opened or is shorter than four bytes fails the read and counts as not
    // MIDI; an unreadable chart is then reported by Store.
    std::ifstream in(path, std::ios::binary);
    char head[4] = {};
    return in.read(head, sizeof head) && std::string(head, sizeof head) == "MThd";
}

engine::Result<void> StoreSongFiles(const SongData& song, const std::string& chartPath, const std::string& audioPath)
{
    // Checked before either file is stored, so a refused name writes nothing.
    if (auto safe = FileUtilities::IsSafeFileName(song.m_name); !safe)
        return engine::Fail("song file name \"" + song.m_name + "\" refused: ", safe);
    SPINDLE_TRY(Store(chartPath, Nuvari::Data::ChartFileName(song.m_name)));
    return Store(audioPath, song.m_name + AUDIO_EXTENSION);
}
} // namespace

engine::Result<SongData> RunSong::FromFiles(const std::string& chartPath, const std::string& audioPath)
{
    SongData song;
    song.m_name = "Custom_";
    // "My Song-1.bin" gives m_name "Custom_MySong-1", while m_songName keeps the full "My Song-1".
    // The cast is needed because std::isalnum is undefined for negative char values.
    for (const char c : fs::path(chartPath).stem().string())
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') song.m_name += c;
    song.m_songName = fs::path(chartPath).stem().string();
    song.m_SongDataConfig.m_name = song.m_name;
    song.m_SongDataConfig.m_songName = song.m_songName;
    song.m_SongDataConfig.m_isUnlock = true;
    if (IsPlainMidi(chartPath))
        return engine::Fail(chartPath +
                            " is a plain MIDI file, but the game plays encrypted charts; make one with: spindle-chart "
                            "encrypt " +
                            chartPath + " CHART.bin");
    SPINDLE_TRY(StoreSongFiles(song, chartPath, audioPath));
    return song;
}

engine::Result<void> RunSong::LoadAudio(SongData& song)
{
    const std::string path = FileUtilities::GetWritablePath(song.m_name + AUDIO_EXTENSION);
    auto clip = engine::AudioClip::FromFile(path, true);
    if (!clip) return engine::Fail("the audio of " + song.m_name + " does not load: ", clip);
    // Moves the clip out of the result, which is not used again.
    song.m_audioClip = std::move(clip).Value();
    return engine::Ok();
}
