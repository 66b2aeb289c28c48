// Synthesises the game's sound effects as 22.05 kHz mono 16-bit WAV files.
#include "engine/audio/WavFile.h"
#include "engine/cli/ArgParser.h"
#include "tools/sfx/SoundEffects.h"
#include "tools/sfx/Synth.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> positionals;
    engine::cli::ArgParser parser("spindle-sfx",
                                  "Usage: spindle-sfx OUTPUT_FOLDER\n"
                                  "Writes throw, hit, miss, click, pop and chime .wav into OUTPUT_FOLDER.\n");
    parser.Positionals(positionals, 1, 1);
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    const std::filesystem::path folder = positionals[0];
    std::error_code error;
    // The error is not reported here: if the folder could not be made, opening the first file in
    // it fails and ends the run.
    std::filesystem::create_directories(folder, error);
    for (const auto& effect : sfx::SoundEffects())
    {
        // The samples are synthesised on the spot; the 1 is the channel count, and the rate has to
        // be the one the recipes were timed with.
        const auto bytes = engine::WavFile::Encode({sfx::SAMPLE_RATE, 1, effect.make()});
        const auto path = folder / (std::string(effect.name) + ".wav");
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        // A stream that failed to open also fails this write, so one test covers both. Files
        // written before a failure stay.
        if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())))
        {
            std::fprintf(stderr, "spindle-sfx: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
    }
    return 0;
}
