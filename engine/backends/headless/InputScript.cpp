/*
 * Turns the text of an input script into a list of events in time order. Load reads a file and
 * hands its text to Parse, which cuts it into lines, drops comments and gives each line that still
 * has words to a LineParser. That looks up the line's second word in a table, which supplies the
 * event's kind and the method that reads the remaining words into the event. The first line that
 * fails ends the whole parse, so a script is either read completely or not at all.
 */
#include "engine/backends/headless/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace engine
{
namespace
{
// The words are views into `line`, not copies: they are valid only as long as its text, and Typed
// relies on them pointing into it. '\r' counts as a blank, so files with Windows line ends parse
// the same.
std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Nothing is left to add when trailing blanks ran up to the end of the line.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be used up: "1.5s" stops at the 's' and fails. from_chars also accepts "inf"
// and "nan", hence the check for a finite value.
bool ParseNumber(std::string_view word, double& out)
{
    const auto result = std::from_chars(word.data(), word.data() + word.size(), out);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && std::isfinite(out);
}

// "12.5" fails because reading stops at the dot, and a number too large for int fails through
// `ec`.
bool ParseInt(std::string_view word, int& out)
{
    const auto result = std::from_chars(word.data(), word.data() + word.size(), out);
    return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

// Reads one line into `event`, which belongs to the caller and may be left half filled on failure.
// `words` must be the split of this same `line`.
struct LineParser
{
    std::string_view line;
    std::vector<std::string_view> words;
    ScriptedEvent& event;

    // `count` includes the time and the event's name, so "1 down 5 6" has four words.
    Result<void> Expect(std::size_t count, std::string_view usage)
    {
        if (words.size() == count) return Ok();
        return Fail("expected \"" + std::string(usage) + "\"");
    }

    Result<void> Position()
    {
        double x = 0, y = 0;
        SPINDLE_TRY(Expect(4, "TIME " + std::string(words[1]) + " X Y"));
        // Beyond the range of float the conversion below is undefined, and an infinite pointer is no use.
        constexpr double LIMIT = std::numeric_limits<float>::max();
        // 1e39 is a valid double but lies beyond float's largest value, about 3.4e38, so it is
        // refused here.
        if (!ParseNumber(words[2], x) || !ParseNumber(words[3], y) || std::fabs(x) > LIMIT || std::fabs(y) > LIMIT)
            return Fail("the position must be two numbers");
        event.position = {static_cast<float>(x), static_cast<float>(y)};
        return Ok();
    }

    Result<void> Key()
    {
        SPINDLE_TRY(Expect(3, "TIME " + std::string(words[1]) + " NAME"));
        event.key = KeyCodeFromName(words[2]);
        if (event.key != KeyCode::None) return Ok();
        return Fail("unknown key \"" + std::string(words[2]) + "\"");
    }

    Result<void> Button()
    {
        SPINDLE_TRY(Expect(3, "TIME " + std::string(words[1]) + " BUTTON"));
        event.button = PadButtonFromName(words[2]);
        if (event.button != PadButton::None) return Ok();
        return Fail("unknown pad button \"" + std::string(words[2]) + "\"");
    }

    Result<void> Axis()
    {
        SPINDLE_TRY(Expect(4, "TIME axis leftx|lefty|rightx|righty VALUE"));
        if (!PadAxisFromName(words[2], event.axis)) return Fail("unknown pad axis \"" + std::string(words[2]) + "\"");
        double value = 0;
        // Both ends are allowed, and a value outside them is an error, not clamped. NaN would slip
        // through these two comparisons, but ParseNumber has already refused it.
        if (!ParseNumber(words[3], value) || value < -1.0 || value > 1.0)
            return Fail("the axis value must be a number from -1 to 1");
        event.value = static_cast<float>(value);
        return Ok();
    }

    // Borrows OnOff, which leaves its answer in `focused`, then replaces the kind that the table
    // set: "3 padplug off" becomes PadRemoved.
    Result<void> Plug()
    {
        SPINDLE_TRY(OnOff());
        event.kind = event.focused ? ScriptedEvent::Kind::PadAdded : ScriptedEvent::Kind::PadRemoved;
        return Ok();
    }

    Result<void> Reachability()
    {
        SPINDLE_TRY(Expect(3, "TIME reachability none|carrier|local"));
        const std::string_view v = words[2];
        if (v == "none")
            event.reachability = NetworkReachability::NotReachable;
        else if (v == "carrier")
            event.reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
        else if (v == "local")
            event.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        else
            return Fail("reachability is none, carrier or local, not \"" + std::string(v) + "\"");
        return Ok();
    }

    Result<void> OnOff()
    {
        const std::string what(words[1]);
        SPINDLE_TRY(Expect(3, "TIME " + what + " on|off"));
        if (words[2] != "on" && words[2] != "off") return Fail(what + " is on or off");
        event.focused = words[2] == "on";
        return Ok();
    }

    Result<void> Resize()
    {
        SPINDLE_TRY(Expect(4, "TIME resize W H"));
        // The numbers go straight into the event, so a bad height can leave the width already set.
        // That does no harm, as InputScript::Parse drops the event on failure.
        if (!ParseInt(words[2], event.width) || !ParseInt(words[3], event.height) || event.width <= 0 ||
            event.height <= 0)
            return Fail("the size must be two positive whole numbers");
        return Ok();
    }

    /// The rest of the line after the event's name, as typed: inner spaces kept, the outer ones dropped.
    Result<void> Typed()
    {
        // Pointer arithmetic that holds only because words[1] is a view into `line`. In "2 text
        // hi there " the name starts at 2 and is 4 long, so `after` is 6 and the text becomes "hi
        // there".
        const std::size_t after = static_cast<std::size_t>(words[1].data() + words[1].size() - line.data());
        std::string_view rest = line.substr(after);
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
        while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
        if (rest.empty()) return Fail("expected \"TIME text WORDS\"");
        // Copied, because the event outlives the script's text.
        event.text = std::string(rest);
        return Ok();
    }

    Result<void> NothingMore() { return Expect(2, "TIME " + std::string(words[1])); }

    // Checks the time and finds the event's name; the other methods index `words` on the strength
    // of the size check here and their own.
    Result<void> Parse()
    {
        if (words.size() < 2) return Fail("expected \"TIME EVENT ...\"");
        if (!ParseNumber(words[0], event.time) || event.time < 0)
            return Fail("the time must be a number of seconds, 0 or more, not \"" + std::string(words[0]) + "\"");
        using K = ScriptedEvent::Kind;
        struct Syntax
        {
            std::string_view name;
            K kind;
            Result<void> (LineParser::*parseRest)();
        };
        // One row for each event name. Names may share a method, since the usage messages take the
        // name from words[1] where it varies.
        static constexpr Syntax SYNTAX[] = {
            {"down", K::PointerDown, &LineParser::Position},
            {"move", K::PointerMove, &LineParser::Position},
            {"up", K::PointerUp, &LineParser::Position},
            {"key", K::KeyPress, &LineParser::Key},
            {"keydown", K::KeyDown, &LineParser::Key},
            {"keyup", K::KeyUp, &LineParser::Key},
            {"reachability", K::Reachability, &LineParser::Reachability},
            {"focus", K::Focus, &LineParser::OnOff},
            {"pause", K::Pause, &LineParser::OnOff},
            {"resize", K::Resize, &LineParser::Resize},
            {"quit", K::Quit, &LineParser::NothingMore},
            {"scroll", K::Scroll, &LineParser::Position},
            {"text", K::Text, &LineParser::Typed},
            {"pad", K::PadPress, &LineParser::Button},
            {"paddown", K::PadDown, &LineParser::Button},
            {"padup", K::PadUp, &LineParser::Button},
            {"axis", K::PadAxis, &LineParser::Axis},
            {"padplug", K::PadAdded, &LineParser::Plug},
        };
        const std::string_view name = words[1];
        for (const Syntax& syntax : SYNTAX)
        {
            if (syntax.name != name) continue;
            // Set before the rest is read, so that Plug can still change it.
            event.kind = syntax.kind;
            return (this->*syntax.parseRest)();
        }
        // The names in this message are written out by hand and must be kept in step with SYNTAX.
        return Fail(
            "unknown event \"" + std::string(name) +
            "\" (expected down, move, up, key, keydown, keyup, reachability, focus, pause, resize, scroll, text, "
            "pad, paddown, padup, axis, padplug or quit)");
    }
};
} // namespace

Result<InputScript> InputScript::Parse(std::string_view text, std::string_view sourceName)
{
    InputScript script;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    // `<=` lets the last line be read without a newline after it. "a\n" gives "a" and then an
    // empty line at start 2; start then becomes 3 and the loop ends. Empty text gives a script
    // without events.
    while (start <= text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++lineNumber;
        // Cut before the line is split, so a '#' also ends the words of a text event.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        ScriptedEvent event;
        LineParser parser{line, SplitWords(line), event};
        if (parser.words.empty()) continue;
        if (const auto parsed = parser.Parse(); !parsed)
            return Fail(std::string(sourceName) + ":" + std::to_string(lineNumber) + ": ", parsed);
        event.line = lineNumber;
        script.m_events.push_back(event);
    }
    // Lines may be written in any order: times 2, 1, 1 come out as the two 1s in file order, then
    // 2. The comparison is sound because ParseNumber lets no NaN through.
    std::stable_sort(script.m_events.begin(), script.m_events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; });
    return script;
}

Result<InputScript> InputScript::Load(const std::string& path)
{
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code code;
    // With an error code the check does not throw; a path that does not exist gives false and is
    // reported by the open below.
    if (std::filesystem::is_directory(path, code))
        return Fail("the input script \"" + path + "\" is a folder, not a file");
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail("cannot open the input script \"" + path + "\"");
    std::ostringstream text;
    text << file.rdbuf();
    // The temporary string lives only until Parse returns, so the script must hold no views into
    // it.
    return Parse(text.str(), path);
}

} // namespace engine
