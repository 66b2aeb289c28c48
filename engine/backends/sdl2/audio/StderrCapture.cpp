/*
 * Points file descriptor 2 at a temporary file, which catches output from C libraries as well,
 * then restores the descriptor and replays the file through a prefix filter; a null m_file means
 * no capture is active, so a second Release returns at once.
 */
#include "engine/backends/sdl2/audio/StderrCapture.h"

#include <string>
#include <unistd.h>

namespace engine
{

StderrCapture::StderrCapture()
{
    m_file = std::tmpfile();
    if (!m_file) return; // nothing is held back then
    // Text buffered before the capture must reach the real stderr, not the temporary file.
    std::fflush(stderr);
    m_savedFd = dup(STDERR_FILENO);
    if (m_savedFd < 0 || dup2(fileno(m_file), STDERR_FILENO) < 0)
    {
        if (m_savedFd >= 0) close(m_savedFd);
        m_savedFd = -1;
        std::fclose(m_file);
        m_file = nullptr;
    }
}

StderrCapture::~StderrCapture()
{
    Release();
}

void StderrCapture::Release(std::string_view dropPrefix)
{
    if (!m_file) return;
    std::fflush(stderr);
    dup2(m_savedFd, STDERR_FILENO);
    close(m_savedFd);
    m_savedFd = -1;
    std::rewind(m_file);
    std::string line;
    for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
    {
        line.push_back(char(c));
        if (c != '\n') continue;
        if (dropPrefix.empty() || !line.starts_with(dropPrefix)) std::fputs(line.c_str(), stderr);
        line.clear();
    }
    // A last line that lacks a newline gets the same filter.
    if (!line.empty() && (dropPrefix.empty() || !line.starts_with(dropPrefix))) std::fputs(line.c_str(), stderr);
    std::fclose(m_file);
    m_file = nullptr;
}

} // namespace engine
