#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::cli
{

/// One program's command line, read by the conventions all our programs share: `--help` and `-h` print the
/// usage on standard output, `--version` the version; `--name value` and `--name=value` are the same; `--`
/// ends the options. An unknown option, a missing or option-like value and an option-like argument where a
/// file or folder belongs are usage errors: one line naming it on standard error and exit code 2.
class ArgParser
{
public:
    /// Takes the value of an option; an error saying what is wrong with it when it is not good.
    using Apply = std::function<Result<void>(const std::string& value)>;

    /// What a command line without usage errors asks for.
    enum class Outcome
    {
        Run,    // go on with the program
        Help,   // --help was given
        Version // --version was given
    };

    static constexpr int USAGE_EXIT_CODE = 2;

    /// `usage` is the text of --help; the lines for --help and --version are added to it.
    ArgParser(std::string program, std::string usage);

    /// A switch without a value.
    ArgParser& Flag(const std::string& name, bool& target);
    /// An option with a value: stored as it is, or handed to `apply`.
    ArgParser& Value(const std::string& name, std::string& target);
    ArgParser& Value(const std::string& name, Apply apply);
    /// The arguments that are not options, at least `min` and at most `max` of them.
    ArgParser& Positionals(std::vector<std::string>& target, std::size_t min, std::size_t max);

    /// Reads `args` (without the program name) into the targets; a usage error says what is wrong.
    Result<Outcome> Parse(const std::vector<std::string>& args) const;
    /// Parse, printing the usage, the version or the error: nullopt when the program goes on, else the
    /// exit code to return at once.
    std::optional<int> Run(int argc, const char* const* argv) const;
    std::optional<int> Run(const std::vector<std::string>& args) const;

    /// Prints "PROGRAM: message" and the hint to --help on standard error; returns the usage exit code.
    int UsageError(const std::string& message) const;
    /// The whole --help text.
    std::string HelpText() const;
    /// "PROGRAM VERSION".
    std::string VersionText() const;

private:
    struct Option
    {
        std::string name;
        bool* flag = nullptr;
        Apply apply;
    };
    const Option* Find(const std::string& name) const;

    std::string m_program;
    std::string m_usage;
    std::vector<Option> m_options;
    std::vector<std::string>* m_positionals = nullptr;
    std::size_t m_minPositionals = 0;
    std::size_t m_maxPositionals = 0;
};

/// Reads an option's value as a count of at least `min` (frames, seconds) into `target`.
ArgParser::Apply CountOption(const std::string& option, std::uint64_t& target, std::uint64_t min = 1);
/// Reads an option's value as a whole number from `min` to `max` into `target`.
ArgParser::Apply IntOption(const std::string& option, int& target, int min, int max);

/// Takes an option's value as the path of an existing regular file (or a link to one) into `target`: a
/// folder, a device or a pipe given where a file belongs is a usage error naming the option.
ArgParser::Apply FileOption(const std::string& option, std::string& target);

/// A whole number from `min` to `max` and nothing else ("12", not "12x" or " 12"); false otherwise.
bool ParseInteger(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t& out);
/// The error text for an option that needs a whole number: "--frames needs a whole number from 1 to 9, not "x"".
std::string IntegerError(const std::string& option, const std::string& text, std::int64_t min, std::int64_t max);

} // namespace engine::cli
