/*
 * Makes a test song by running sox and lame through the shell in a temporary folder, then reads
 * the MP3 into memory and removes the folder. Callers recognise failure by an empty result.
 */
#include "bench/engine_audio/BenchSong.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace bench
{

std::vector<std::uint8_t> MakeSongMp3(int seconds)
{
    // The process id keeps programs running at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("spindle-audio-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string wav = (dir / "song.wav").string();
    const std::string mp3 = (dir / "song.mp3").string();
    // With && lame runs only if sox succeeded, so a zero status covers both steps.
    const std::string command = "sox -n -r 44100 -c 2 -b 16 '" + wav + "' synth " + std::to_string(seconds) +
                                " pinknoise tremolo 4 80 vol 0.5 && lame --quiet -b 128 '" + wav + "' '" + mp3 + "'";
    std::vector<std::uint8_t> bytes;
    if (std::system(command.c_str()) == 0)
    {
        std::ifstream file(mp3, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    else
    {
        std::fprintf(stderr, "cannot make a test song: sox and lame are needed (scripts/deps.sh)\n");
    }
    std::filesystem::remove_all(dir);
    return bytes;
}

} // namespace bench
