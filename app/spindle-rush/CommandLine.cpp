#include "app/spindle-rush/CommandLine.h"

#include <charconv>
#include <cmath>

namespace
{
bool ParseCount(const std::string& text, std::uint64_t& out)
{
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& out)
{
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}
} // namespace

const char* CommandLine::Usage()
{
    return "usage: spindle-rush [options]\n"
           "  --headless        run without a window: fixed time step, no sound card, no display\n"
           "  --frames N        stop after N frames and print the frame count (default: until quit)\n"
           "  --fixed-step S    seconds per headless frame (default 0.0166667, one sixtieth)\n"
           "  --input FILE      scripted input for a headless run (pointer, keys, reachability)\n"
           "  --data-dir DIR    folder for saved progress and downloaded songs\n"
           "  --screenshot FILE run N frames in the window (--frames, default 60), save a PNG of it, exit\n"
           "  --seed N          fixed seed for the game's random choices, so a run can be repeated exactly\n"
           "  --help            show this text\n";
}

std::string CommandLine::FullUsage()
{
    return std::string(Usage()) + ServerOption::Usage() + PlayRunOptions::Usage();
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& rawArgs, std::string& error)
{
    // "--frames=600" is the same as "--frames 600".
    std::vector<std::string> args;
    for (const std::string& raw : rawArgs)
    {
        const std::size_t equals = raw.find('=');
        if (raw.rfind("--", 0) == 0 && equals != std::string::npos)
        {
            args.push_back(raw.substr(0, equals));
            args.push_back(raw.substr(equals + 1));
        }
        else
        {
            args.push_back(raw);
        }
    }
    CommandLine options;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 < args.size() && !args[i + 1].empty()) return &args[++i];
            error = arg + " needs " + what;
            return nullptr;
        };
        if (arg == "--help" || arg == "-h")
        {
            options.help = true;
        }
        else if (arg == "--headless")
        {
            options.headless = true;
        }
        else if (arg == "--frames")
        {
            const std::string* v = value("a number of frames");
            if (!v) return std::nullopt;
            if (!ParseCount(*v, options.frames) || options.frames == 0)
            {
                error = "--frames needs a whole number above 0, not \"" + *v + "\"";
                return std::nullopt;
            }
        }
        else if (arg == "--fixed-step")
        {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            if (!ParseSeconds(*v, options.fixedStep) || options.fixedStep <= 0.0 || options.fixedStep > 1.0)
            {
                error = "--fixed-step needs seconds above 0 and at most 1, not \"" + *v + "\"";
                return std::nullopt;
            }
        }
        else if (arg == "--seed")
        {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            std::uint64_t seed = 0;
            if (!ParseCount(*v, seed) || seed > 0xFFFFFFFFull)
            {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" + *v + "\"";
                return std::nullopt;
            }
            options.seed = static_cast<std::uint32_t>(seed);
        }
        else if (arg == "--input")
        {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            options.inputScript = *v;
        }
        else if (arg == "--screenshot")
        {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            options.screenshot = *v;
        }
        else if (arg == "--data-dir")
        {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            options.dataDir = *v;
        }
        else if (ServerOption::TryParse(args, i, options.server, error))
        {
            if (!error.empty()) return std::nullopt;
        }
        else if (PlayRunOptions::TryParse(args, i, options.play, error))
        {
            if (!error.empty()) return std::nullopt;
        }
        else
        {
            error = "unknown option \"" + arg + "\" (see --help)";
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && options.headless)
    {
        error = "--screenshot needs the window; it cannot be used with --headless";
        return std::nullopt;
    }
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 60;
    if (!options.play.Validate(options.headless, error)) return std::nullopt;
    return options;
}
