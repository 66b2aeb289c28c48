/*
 * Registers a program's options and positional arguments, then matches a command line against them
 * and writes the results through references to the caller's variables. Flag, Value and Positionals
 * must be called before Parse or Run. Parse does the matching and returns an outcome or an error
 * text, and Run turns that into printed output and an exit code. The functions at the end build or
 * support the Apply callbacks that check a value before storing it. The parser keeps pointers and
 * references to the targets, so these must outlive it.
 */
#include "engine/cli/ArgParser.h"

#include "engine/cli/Version.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace engine::cli
{
namespace
{
const char* STANDARD_OPTIONS = "  -h, --help        show this text and exit\n"
                               "      --version     print the version and exit\n";

// "-" alone is a common name for standard input, so only a dash followed by something is option-like.
bool LooksLikeOption(const std::string& arg)
{
    return arg.size() > 1 && arg[0] == '-';
}
} // namespace

ArgParser::ArgParser(std::string program, std::string usage) : m_program(std::move(program)), m_usage(std::move(usage))
{
}

ArgParser& ArgParser::Flag(const std::string& name, bool& target)
{
    m_options.push_back({name, &target, {}});
    return *this;
}

ArgParser& ArgParser::Value(const std::string& name, std::string& target)
{
    // The plain string form is an option whose callback stores the value and cannot fail, so Parse
    // knows just two kinds: a flag pointer or a callback.
    return Value(name, [&target](const std::string& value) {
        target = value;
        return Ok();
    });
}

ArgParser& ArgParser::Value(const std::string& name, Apply apply)
{
    m_options.push_back({name, nullptr, std::move(apply)});
    return *this;
}

ArgParser& ArgParser::Positionals(std::vector<std::string>& target, std::size_t min, std::size_t max)
{
    m_positionals = &target;
    m_minPositionals = min;
    m_maxPositionals = max;
    return *this;
}

const ArgParser::Option* ArgParser::Find(const std::string& name) const
{
    // A linear search in the order of registration, so the first of two options with the same name
    // wins.
    for (const Option& option : m_options)
        if (option.name == name) return &option;
    return nullptr;
}

// Walks the arguments once from left to right. Options take effect as they are met, so those
// before a later error have already changed their targets, while the positionals are held back
// until their count is checked. Reading stops at the first error or at the first --help or
// --version.
Result<ArgParser::Outcome> ArgParser::Parse(const std::vector<std::string>& args) const
{
    std::vector<std::string> positionals;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (optionsEnded || !LooksLikeOption(arg))
        {
            positionals.push_back(arg);
            continue;
        }
        if (arg == "--")
        {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") return Outcome::Help;
        if (arg == "--version") return Outcome::Version;
        // Just the double-dash form is split at '=': "--size=3" looks up "--size", but "-s=3" is
        // looked up whole. When there is no '=', npos makes substr take the entire argument.
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const Option* option = Find(name);
        if (!option)
        {
            return Fail("unknown option '" + name + "'");
        }
        if (option->flag)
        {
            if (equals != std::string::npos)
            {
                return Fail("option '" + name + "' takes no value");
            }
            *option->flag = true;
            continue;
        }
        // The value comes from behind the '=' or from the next argument, which is then skipped by
        // the ++i. A next argument that starts with "--" is refused, but one dash is accepted, so
        // "--offset -5" passes "-5" on. To give a value that itself starts with "--", use the '='
        // form.
        std::string value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < args.size() && !args[i + 1].starts_with("--"))
            value = args[++i];
        else
        {
            // "--data-dir --help" asks for a folder; it never makes one named "--help".
            return Fail("option '" + name + "' needs a value");
        }
        // Reached by "--name=" and by an empty next argument; callbacks run from here therefore
        // never see an empty string.
        if (value.empty())
        {
            return Fail("option '" + name + "' needs a value");
        }
        // A failing callback ends the parse, and its error is passed on to the caller.
        SPINDLE_TRY(option->apply(value));
    }
    if (!m_positionals && !positionals.empty())
    {
        return Fail("unexpected argument '" + positionals.front() + "'");
    }
    if (m_positionals)
    {
        if (positionals.size() < m_minPositionals)
        {
            return Fail("missing argument");
        }
        // The first surplus argument is the one named: with a maximum of 1 and the arguments "a
        // b", index 1 gives "b". The size check ensures that this index exists.
        if (positionals.size() > m_maxPositionals)
        {
            return Fail("unexpected argument '" + positionals[m_maxPositionals] + "'");
        }
        *m_positionals = std::move(positionals);
    }
    return Outcome::Run;
}

std::optional<int> ArgParser::Run(int argc, const char* const* argv) const
{
    // Skips the program name; with an argc of 0 both ends are equal and the list is empty.
    return Run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

std::optional<int> ArgParser::Run(const std::vector<std::string>& args) const
{
    const Result<Outcome> outcome = Parse(args);
    if (!outcome) return UsageError(outcome.ErrorText());
    switch (*outcome)
    {
    case Outcome::Run: return std::nullopt;
    // Flushing here reveals a failed write, such as one to a full disk, while the exit code can
    // still report it as 1.
    case Outcome::Help: std::fputs(HelpText().c_str(), stdout); return std::fflush(stdout) == 0 ? 0 : 1;
    case Outcome::Version: std::puts(VersionText().c_str()); return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return std::nullopt;
}

int ArgParser::UsageError(const std::string& message) const
{
    std::fprintf(stderr, "%s: %s\nRun '%s --help' for usage.\n", m_program.c_str(), message.c_str(), m_program.c_str());
    return USAGE_EXIT_CODE;
}

std::string ArgParser::HelpText() const
{
    std::string text = m_usage;
    // Ends the usage with a line break if it lacks one, so that the standard options start on
    // their own line.
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text + STANDARD_OPTIONS;
}

std::string ArgParser::VersionText() const
{
    return m_program + " " + Version();
}

bool ParseInteger(const std::string& text, std::int64_t min, std::int64_t max, std::int64_t& out)
{
    std::int64_t value = 0;
    // from_chars skips no spaces and takes no leading '+', and it reports a number too large for
    // 64 bits as an error. Comparing `end` with the end of the text refuses trailing characters.
    // `out` changes only on success.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

std::string IntegerError(const std::string& option, const std::string& text, std::int64_t min, std::int64_t max)
{
    return option + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not \"" +
           text + "\"";
}

ArgParser::Apply CountOption(const std::string& option, std::uint64_t& target, std::uint64_t min)
{
    // The option name and minimum are copied into the callback, but the target is held by
    // reference and must still exist when Parse runs. Parsing is signed, so the largest accepted
    // count is that of a signed 64-bit integer.
    return [option, &target, min](const std::string& text) -> Result<void> {
        constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
        std::int64_t value = 0;
        if (!ParseInteger(text, static_cast<std::int64_t>(min), MAX, value))
            return Fail(option + " needs a whole number of at least " + std::to_string(min) + ", not \"" + text + "\"");
        target = static_cast<std::uint64_t>(value);
        return Ok();
    };
}

ArgParser::Apply IntOption(const std::string& option, int& target, int min, int max)
{
    return [option, &target, min, max](const std::string& text) -> Result<void> {
        std::int64_t value = 0;
        if (!ParseInteger(text, min, max, value)) return Fail(IntegerError(option, text, min, max));
        // The range check against two int bounds has already passed, so the narrowing loses
        // nothing.
        target = static_cast<int>(value);
        return Ok();
    };
}

ArgParser::Apply FileOption(const std::string& option, std::string& target)
{
    return [option, &target](const std::string& path) -> Result<void> {
        namespace fs = std::filesystem;
        std::error_code ec;
        // status follows links, so a link is judged by what it points to. A missing path may set
        // `ec` as well, which is why not_found is tested first and gets the plain message.
        const fs::file_status status = fs::status(path, ec);
        std::string problem;
        if (status.type() == fs::file_type::not_found)
            problem = "no such file";
        else if (ec)
            problem = ec.message();
        else if (status.type() == fs::file_type::directory)
            problem = "a folder, not a file";
        else if (status.type() != fs::file_type::regular)
            problem = "not a regular file";
        if (!problem.empty()) return Fail(option + " " + path + ": " + problem);
        target = path;
        return Ok();
    };
}

} // namespace engine::cli
