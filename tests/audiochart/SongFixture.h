#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace audiochart_test
{

/// A short song whose note times are known: plucked tones on every eighth note at 120 beats a minute,
/// accented on the beat, the melody climbing and falling a scale.
struct FixtureSong
{
    int sampleRate = 22050;
    std::vector<float> samples;
    std::vector<double> noteTimes;
    std::vector<float> noteKeys;
};

FixtureSong MakeFixtureSong(double seconds = 24.0, int sampleRate = 22050);

/// Writes mono samples through libsndfile in `format` (SF_FORMAT_* major | subtype) with title and artist
/// tags when given; false when the format cannot be written.
bool WriteAudio(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate, int format,
                const std::string& title = {}, const std::string& artist = {});

} // namespace audiochart_test
