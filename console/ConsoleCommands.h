#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Where a command writes its answer; an answer may come later (an advertisement's reward).
using ConsolePrint = std::function<void(const std::string& line)>;

/// One command of the developer console: its name, what it takes, and what it does.
struct ConsoleCommand
{
    std::string name;
    /// The arguments as help shows them ("banner top|bottom|hide"); a mistyped one repeats it.
    std::string usage;
    std::string summary;
    /// The words that may follow `before` (the arguments typed so far), for completion.
    std::function<std::vector<std::string>(const std::vector<std::string>& before)> choices;
    /// Runs the command with its arguments; false when they are not what `usage` says.
    std::function<bool(const std::vector<std::string>& args, const ConsolePrint& print)> run;
};

/// The console's commands: runs a typed line and completes a half-typed one. Knows nothing of the game;
/// the console fills it.
class ConsoleCommands
{
public:
    void Add(ConsoleCommand command);
    const std::vector<ConsoleCommand>& All() const { return m_commands; }
    const ConsoleCommand* Find(std::string_view name) const;

    /// Runs `line`; an unknown command or wrong arguments say what was expected. A blank line does nothing.
    void Run(std::string_view line, const ConsolePrint& print) const;

    struct Completion
    {
        /// The line with its last word completed as far as the choices agree.
        std::string line;
        /// The choices that fit the last word, when there are several.
        std::vector<std::string> candidates;
    };
    Completion Complete(std::string_view line) const;

    /// The line split into words at blanks.
    static std::vector<std::string> Words(std::string_view line);
    /// "name usage" of a command, as help and a mistyped argument say it.
    static std::string UsageOf(const ConsoleCommand& command);

private:
    std::vector<ConsoleCommand> m_commands;
};
