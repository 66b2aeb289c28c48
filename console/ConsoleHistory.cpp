/*
 * Moves the cursor m_at over the stored lines: Older saves the typed text when it leaves the end
 * position, Newer hands it back on return there, and Add resets both.
 */
#include "console/ConsoleHistory.h"

void ConsoleHistory::Add(const std::string& line)
{
    if (!line.empty() && (m_lines.empty() || m_lines.back() != line)) m_lines.push_back(line);
    if (m_lines.size() > MAX_LINES) m_lines.erase(m_lines.begin());
    m_at = m_lines.size();
    m_typed.clear();
}

std::string ConsoleHistory::Older(const std::string& typed)
{
    if (m_at == m_lines.size()) m_typed = typed;
    if (m_at == 0) return m_lines.empty() ? typed : m_lines.front();
    return m_lines[--m_at];
}

std::string ConsoleHistory::Newer(const std::string& typed)
{
    if (m_at >= m_lines.size()) return typed;
    ++m_at;
    return m_at == m_lines.size() ? m_typed : m_lines[m_at];
}
