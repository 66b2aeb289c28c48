/*
 * Defines the console's commands, each built by one function that returns a filled ConsoleCommand,
 * and registers them through AddGameCommands. A run function first checks its arguments and
 * returns false if they do not fit, which makes the caller print the usage; once they fit it
 * returns true, even when the action cannot be done, and explains that in a printed line. The
 * commands hold little state of their own: they act on the console, the advertising facade, the
 * options store, the log and the running game, looking up the scene's objects afresh on each run
 * because they may be absent.
 */
#include "console/GameCommands.h"

#include "ads/AdsHandle.h"
#include "console/DeveloperConsole.h"
#include "console/RunJump.h"
#include "engine/cli/ArgParser.h"
#include "foundation/PlatformLog.h"
#include "game/SnowGamePlayManager.h"
#include "options/OptionsStore.h"
#include "options/QualityLevels.h"
#include "songs/UserDataManager.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using Args = std::vector<std::string>;

// Gives every return statement of a choices lambda the same type, since a bare braced list cannot
// be used to deduce one.
std::vector<std::string> Always(std::vector<std::string> words)
{
    return words;
}

// The command list is read when the lambdas run, not when the command is built, so help also
// covers commands that are added after it. The captured reference stays valid because the lambdas
// are stored inside that same console.
ConsoleCommand Help(DeveloperConsole& console)
{
    return {.name = "help",
            .usage = "[COMMAND]",
            .summary = "what each command does",
            .choices =
                [&console](const Args& before) {
                    std::vector<std::string> names;
                    if (before.empty())
                        for (const ConsoleCommand& command : console.commands().All()) names.push_back(command.name);
                    return names;
                },
            .run =
                [&console](const Args& args, const ConsolePrint& print) {
                    if (args.size() > 1) return false;
                    for (const ConsoleCommand& command : console.commands().All())
                        if (args.empty() || args[0] == command.name)
                            print(ConsoleCommands::UsageOf(command) + ": " + command.summary);
                    // An unknown name is reported here and still counts as handled; returning
                    // false would add the usage line to the message.
                    if (!args.empty() && !console.commands().Find(args[0])) print("no command \"" + args[0] + "\"");
                    return true;
                }};
}

/// The advertisements go through the game's facade, as the game's own buttons ask for them, so they take
/// the whole way to the network.
ConsoleCommand Ad(DeveloperConsole& console)
{
    return {.name = "ad",
            .usage = "interstitial|rewarded|banner top|bottom|hide",
            .summary = "shows an advertisement through the game's ad chain",
            .choices =
                [](const Args& before) {
                    // Only "banner" takes a second word, so after "interstitial" or "rewarded"
                    // completion has nothing to offer.
                    if (before.empty()) return Always({"interstitial", "rewarded", "banner"});
                    if (before.size() == 1 && before[0] == "banner") return Always({"top", "bottom", "hide"});
                    return Always({});
                },
            .run =
                [&console](const Args& args, const ConsolePrint& print) {
                    AdsHandle* ads = AdsHandle::Instance();
                    const bool banner = args.size() == 2 && args[0] == "banner";
                    const bool single = args.size() == 1 && (args[0] == "interstitial" || args[0] == "rewarded");
                    // The arguments are checked before the facade, so a mistyped command shows its
                    // usage even in a scene without advertising. From here on, args[1] exists
                    // whenever args[0] is "banner".
                    if (!single && !(banner && (args[1] == "top" || args[1] == "bottom" || args[1] == "hide")))
                        return false;
                    if (!ads)
                    {
                        print("ad: there is no advertising in this scene");
                        return true;
                    }
                    if (args[0] == "interstitial")
                    {
                        ads->OnClickIntertitialAds();
                        print("ad: interstitial asked for");
                    }
                    else if (args[0] == "rewarded")
                    {
                        // The reward is the console's own: it grants nothing to the saved progress.
                        ads->OnClickVideoAds(RewardType::Ruby, [later = console.LaterPrint()] {
                            // Goes through the later print, as the callback may arrive after the
                            // command has returned and the console is gone; the plain print refers
                            // directly to the console.
                            later("ad: rewarded video watched, reward granted (Ruby)");
                        });
                        print("ad: rewarded video asked for; its reward is reported here");
                    }
                    else if (args[1] == "top")
                        ads->OnClickBannerAdsTop();
                    else if (args[1] == "bottom")
                        ads->OnClickBannerAdsBottom();
                    else
                        ads->OnClickBannerAdsHide();
                    // The other two kinds have already printed their own line, so this one is for
                    // the three banner forms alone.
                    if (banner) print("ad: banner " + args[1]);
                    return true;
                }};
}

ConsoleCommand Quality()
{
    // The level names are joined once, when the command is built, so the usage text follows the
    // level table without being kept by hand.
    std::string names;
    for (const QualityLevel& level : QualityLevels::All())
        names += (names.empty() ? "" : "|") + std::string(level.name);
    return {.name = "quality",
            .usage = "[" + names + "]",
            .summary = "the world's quality level, kept with the options",
            .choices =
                [](const Args& before) {
                    std::vector<std::string> levels;
                    if (before.empty())
                        for (const QualityLevel& level : QualityLevels::All()) levels.emplace_back(level.name);
                    return levels;
                },
            .run =
                [](const Args& args, const ConsolePrint& print) {
                    // An unknown level is refused before the options are touched. The empty
                    // argument list passes, since it asks for the list of levels.
                    if (args.size() > 1 || (args.size() == 1 && !QualityLevels::Find(args[0]))) return false;
                    GameOptions& options = OptionsStore::Get();
                    if (args.empty())
                    {
                        // The star marks the level stored in the options; the other rows get two
                        // spaces to keep the names aligned.
                        for (const QualityLevel& level : QualityLevels::All())
                            print(std::string(level.name == options.m_quality ? "* " : "  ") + std::string(level.name) +
                                  ": " + std::string(level.summary));
                        return true;
                    }
                    options.m_quality = args[0];
                    QualityLevels::Apply(args[0]);
                    // The level is already set and applied at this point. If saving fails it stays
                    // in force for this session, and the answer carries the error text.
                    const engine::Result<void> saved = OptionsStore::Save();
                    print("quality " + args[0] + (saved ? "" : " (not kept: " + saved.ErrorText() + ")"));
                    return true;
                }};
}

ConsoleCommand FrameTime(DeveloperConsole& console)
{
    return {.name = "fps",
            .usage = "[on|off]",
            .summary = "the frame time in the top-right corner",
            .choices =
                [](const Args& before) {
                    return before.empty() ? Always({"on", "off"}) : Always({});
                },
            .run =
                [&console](const Args& args, const ConsolePrint& print) {
                    if (args.size() > 1 || (args.size() == 1 && args[0] != "on" && args[0] != "off")) return false;
                    // Without an argument the display is toggled; with one it is set, so repeating
                    // "fps on" changes nothing.
                    console.ShowFrameTime(args.empty() ? !console.IsFrameTimeShown() : args[0] == "on");
                    print(std::string("fps: frame time ") + (console.IsFrameTimeShown() ? "shown" : "hidden"));
                    return true;
                }};
}

ConsoleCommand Log()
{
    constexpr int DEFAULT_LINES = 8;
    return {.name = "log",
            .usage = "[LINES]",
            .summary = "the newest lines of the game's log (1 to " + std::to_string(PlatformLog::RECENT_LINES) + ")",
            .choices = {},
            .run = [](const Args& args, const ConsolePrint& print) {
                // Stays at the default when no argument is given; otherwise ParseInteger replaces
                // it with a number from 1 to RECENT_LINES, and anything else is refused. The cast
                // to an unsigned size below relies on that lower limit.
                std::int64_t count = DEFAULT_LINES;
                if (args.size() > 1 ||
                    (args.size() == 1 && !engine::cli::ParseInteger(
                                             args[0], 1, static_cast<std::int64_t>(PlatformLog::RECENT_LINES), count)))
                    return false;
                for (const std::string& line : PlatformLog::RecentLines(static_cast<std::size_t>(count))) print(line);
                return true;
            }};
}

// The switch has no default case, so a compiler that warns about unhandled enumerators can point
// out a newly added state. A value outside the enumeration ends at the last return.
std::string StateName(SnowGamePlayManager::GameState state)
{
    using S = SnowGamePlayManager::GameState;
    switch (state)
    {
    case S::LOADING: return "LOADING";
    case S::PLAYING: return "PLAYING";
    case S::PAUSE: return "PAUSE";
    case S::GAMEEND: return "GAMEEND";
    case S::GAMEOVER: return "GAMEOVER";
    }
    return "unknown";
}

ConsoleCommand Song()
{
    return {.name = "song",
            .usage = "",
            .summary = "the current song and the run's state",
            .choices = {},
            .run = [](const Args& args, const ConsolePrint& print) {
                if (!args.empty()) return false;
                UserDataManager* store = UserDataManager::Instance();
                // Both the store and its user data may be missing; the id then falls back to 0 and
                // the name is printed as "(unknown)".
                const int id = store && store->m_userData ? store->m_userData->m_songIndex : 0;
                const SongDataSave* saved = store && store->m_userData ? store->GetSongDataSaveByID(id) : nullptr;
                print("song " + std::to_string(id) + ": " + (saved ? saved->m_songName : std::string("(unknown)")));
                const SnowGamePlayManager* run = SnowGamePlayManager::Instance();
                if (!run)
                {
                    // Without a running game only the song is reported. This return also guards
                    // the lines below, which read the run directly.
                    print("run: none (the menu)");
                    return true;
                }
                char clock[32];
                std::snprintf(clock, sizeof clock, "%.1f s", static_cast<double>(run->m_timePlay));
                // indexNode counts from zero, hence the added one: index 0 in a song of 200 notes
                // prints "next note 1 of 200".
                print("run: " + StateName(run->m_gameState) + ", clock " + clock + ", next note " +
                      std::to_string(run->indexNode + 1) + " of " + std::to_string(run->m_nodeData.size()) +
                      ", score " + std::to_string(run->m_score) + ", lives " + std::to_string(run->m_lives));
                return true;
            }};
}

ConsoleCommand Jump()
{
    constexpr int MAX_SECONDS = 600;
    return {.name = "jump",
            .usage = "SECONDS",
            .summary = "jumps the running song forward (1 to " + std::to_string(MAX_SECONDS) +
                       " s); the run is then not saved",
            .choices = {},
            .run = [](const Args& args, const ConsolePrint& print) {
                std::int64_t seconds = 0;
                // Exactly one whole number from 1 to 600 is accepted, so the jump can never go
                // backwards or stand still.
                if (args.size() != 1 || !engine::cli::ParseInteger(args[0], 1, MAX_SECONDS, seconds)) return false;
                SnowGamePlayManager* run = SnowGamePlayManager::Instance();
                // RunJump::Forward returns the text to print. With no run the command still
                // returns true, as its arguments were right and the usage would not help.
                print(run ? RunJump::Forward(*run, static_cast<double>(seconds)) : "jump: no song is running");
                return true;
            }};
}

ConsoleCommand Clear(DeveloperConsole& console)
{
    return {.name = "clear",
            .usage = "",
            .summary = "empties the console",
            .choices = {},
            .run = [&console](const Args& args, const ConsolePrint&) {
                if (!args.empty()) return false;
                // The console prints the typed line before running it, so the "> clear" echo is
                // emptied along with the rest. No answer is printed, which would leave the console
                // with a line again.
                console.ClearLines();
                return true;
            }};
}
} // namespace

// Called once from the console's Awake. The order here is the order in which help lists the
// commands and completion offers them.
void AddGameCommands(DeveloperConsole& console)
{
    ConsoleCommands& commands = console.commands();
    commands.Add(Help(console));
    commands.Add(Ad(console));
    commands.Add(Quality());
    commands.Add(FrameTime(console));
    commands.Add(Log());
    commands.Add(Song());
    commands.Add(Jump());
    commands.Add(Clear(console));
}
