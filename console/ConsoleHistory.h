#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// The lines run in the console, walked with Up and Down as a shell does: Up goes to older lines, Down
/// back towards the line being typed, which is kept while walking.
class ConsoleHistory
{
public:
    static constexpr std::size_t MAX_LINES = 50;

    /// A line was run: it becomes the newest (a repeat of the newest is kept once) and walking starts over.
    void Add(const std::string& line);
    /// The older line to show instead of `typed`; `typed` itself at the oldest end.
    std::string Older(const std::string& typed);
    /// The newer line, and at the newest end the line that was being typed.
    std::string Newer(const std::string& typed);

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    std::size_t m_at = 0; // m_lines.size() while nothing is recalled
    std::string m_typed;
};
