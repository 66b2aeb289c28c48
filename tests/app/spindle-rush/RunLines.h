#pragma once

#include <regex>
#include <string>
#include <vector>

/// The run's part of a trace, as a replay must give it again: from the play scene's first line to the run's
/// end, without the advertising's own steps (its network goes on in the background), the song's position
/// (the sound card's clock) and the session's clock on the pages' lines (a replay plays at another moment of
/// its session). `which` picks the session's nth run.
inline std::vector<std::string> RunLines(const std::vector<std::string>& trace, int which = 0)
{
    static const std::regex MUSIC(R"re("music":[^,}]*,?)re");
    static const std::regex CLOCK(R"re("clock":[^,}]*,?)re");
    std::vector<std::string> run;
    int scene = -1;
    for (const std::string& line : trace)
    {
        if (line.find(R"("scene":"GamePlay")") != std::string::npos) ++scene;
        if (scene != which || line.find(R"("event":"ad")") != std::string::npos) continue;
        std::string kept = std::regex_replace(line, MUSIC, "");
        const bool pageLine = line.find(R"("event":"page")") != std::string::npos ||
                              line.find(R"("event":"scene")") != std::string::npos ||
                              line.find(R"("event":"click")") != std::string::npos;
        if (pageLine) kept = std::regex_replace(kept, CLOCK, "");
        run.push_back(kept);
        if (line.find(R"("event":"end")") != std::string::npos) break;
    }
    return run;
}

/// Where two traces part, for a failure's message.
inline std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return "\nline " + std::to_string(i) + ":\n  " + a[i] + "\n  " + b[i];
    return "\nlengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}
