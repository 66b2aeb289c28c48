/*
 * Builds a melody sample by sample, noting the time and key of every tone as it goes, and writes
 * samples to disk through libsndfile. Tests can so compare results with exact values.
 */
#include "tests/audiochart/SongFixture.h"

#include <cmath>
#include <numbers>
#include <sndfile.h>

namespace audiochart_test
{

FixtureSong MakeFixtureSong(double seconds, int sampleRate)
{
    // Semitones above key 60, up an octave and back. The last entry is 2, so the repeat continues
    // smoothly at 0.
    static const int SCALE[] = {0, 2, 4, 5, 7, 9, 11, 12, 11, 9, 7, 5, 4, 2};
    FixtureSong song;
    song.sampleRate = sampleRate;
    song.samples.assign(static_cast<size_t>(seconds * sampleRate), 0.0f);
    int step = 0;
    // Leaves a second free at both ends: 24 seconds give 88 notes, from 1.0 to 22.75.
    for (double t = 1.0; t < seconds - 1.0; t += 0.25, ++step)
    {
        const float key = 60.0f + static_cast<float>(SCALE[step % 14]);
        // Key 69 is 440 Hz and twelve keys double it, so key 60 gives about 261.6 Hz.
        const double hz = 440.0 * std::pow(2.0, (key - 69.0) / 12.0);
        const float loud = step % 2 == 0 ? 0.5f : 0.25f;
        const auto start = static_cast<size_t>(t * sampleRate);
        // 0.22 s of tone in a 0.25 s step leaves a short gap before the next attack.
        for (size_t i = 0; i < static_cast<size_t>(0.22 * sampleRate) && start + i < song.samples.size(); ++i)
        {
            const double x = static_cast<double>(i) / sampleRate;
            const double tone = std::sin(2 * std::numbers::pi * hz * x) + 0.4 * std::sin(4 * std::numbers::pi * hz * x);
            song.samples[start + i] += static_cast<float>(loud * std::exp(-x * 14.0) * tone * 0.6);
        }
        song.noteTimes.push_back(t);
        song.noteKeys.push_back(key);
    }
    return song;
}

bool WriteAudio(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate, int format,
                const std::string& title, const std::string& artist)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    if (!title.empty()) sf_set_string(file, SF_STR_TITLE, title.c_str());
    if (!artist.empty()) sf_set_string(file, SF_STR_ARTIST, artist.c_str());
    const bool whole = sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size())) ==
                       static_cast<sf_count_t>(samples.size());
    // The file is closed even after an incomplete write, since sf_close is evaluated first.
    return sf_close(file) == 0 && whole;
}

} // namespace audiochart_test
