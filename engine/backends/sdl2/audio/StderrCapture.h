#pragma once

#include <cstdio>
#include <string_view>

namespace engine
{

/// Holds back what is written to the process's stderr (also by C libraries) until Release, which
/// writes it out again, less the lines that start with a given prefix. Used around audio start-up,
/// where ALSA prints a page of noise before SDL reports that there is no sound card.
class StderrCapture
{
public:
    StderrCapture();
    /// Releases everything, if Release was not called.
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    /// Restores stderr and writes out the held lines, except those starting with `dropPrefix` (an empty
    /// prefix keeps every line).
    void Release(std::string_view dropPrefix = {});

private:
    std::FILE* m_file = nullptr;
    int m_savedFd = -1;
};

} // namespace engine
