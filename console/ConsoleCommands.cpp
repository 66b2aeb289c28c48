/*
 * Splits a typed line at blanks and picks a command by the exact, case-sensitive match of its
 * first word. Run passes the remaining words to the command's run function and answers through the
 * given print callback, while Complete passes them to its choices function and returns a new line
 * without running anything. Both search the one list that Add fills, in the order of adding.
 */
#include "console/ConsoleCommands.h"

#include <algorithm>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string CommonPrefix(const std::vector<std::string>& words)
{
    // front() needs at least one word; Complete calls this only with two or more.
    std::string prefix = words.front();
    for (const std::string& word : words)
    {
        std::size_t n = 0;
        while (n < prefix.size() && n < word.size() && prefix[n] == word[n]) ++n;
        prefix.resize(n);
    }
    return prefix;
}
} // namespace

void ConsoleCommands::Add(ConsoleCommand command)
{
    m_commands.push_back(std::move(command));
}

// The pointer leads into m_commands, so a later Add may leave it dangling. Of two commands with
// the same name, the one added first is found.
const ConsoleCommand* ConsoleCommands::Find(std::string_view name) const
{
    for (const ConsoleCommand& command : m_commands)
        if (command.name == name) return &command;
    return nullptr;
}

std::vector<std::string> ConsoleCommands::Words(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // Blanks at the end of the line leave i equal to start, and no empty word is added.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::string ConsoleCommands::UsageOf(const ConsoleCommand& command)
{
    return command.usage.empty() ? command.name : command.name + " " + command.usage;
}

void ConsoleCommands::Run(std::string_view line, const ConsolePrint& print) const
{
    std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    const ConsoleCommand* command = Find(words.front());
    if (!command)
    {
        std::string names;
        for (const ConsoleCommand& known : m_commands) names += (names.empty() ? "" : ", ") + known.name;
        print("unknown command \"" + words.front() + "\"; expected one of: " + names);
        return;
    }
    words.erase(words.begin());
    if (!command->run(words, print)) print("expected: " + UsageOf(*command));
}

ConsoleCommands::Completion ConsoleCommands::Complete(std::string_view line) const
{
    std::vector<std::string> words = Words(line);
    // A line that ends in a blank asks for the next word.
    if (words.empty() || IsBlank(line.back())) words.emplace_back();
    // For "ad banner t", last is "t" and words keeps "ad" and "banner"; the choices function gets
    // just "banner", and the line becomes "ad banner top " once "top" alone fits.
    const std::string last = words.back();
    words.pop_back();
    std::vector<std::string> choices;
    if (words.empty())
        for (const ConsoleCommand& command : m_commands) choices.push_back(command.name);
    else if (const ConsoleCommand* command = Find(words.front()); command && command->choices)
        choices = command->choices(std::vector<std::string>(words.begin() + 1, words.end()));
    std::erase_if(choices, [&last](const std::string& choice) { return !choice.starts_with(last); });

    Completion completion{std::string(line), {}};
    if (choices.empty()) return completion;
    std::string head;
    for (const std::string& word : words) head += word + " ";
    if (choices.size() == 1)
    {
        completion.line = head + choices.front() + " ";
        return completion;
    }
    completion.line = head + CommonPrefix(choices);
    completion.candidates = std::move(choices);
    return completion;
}
