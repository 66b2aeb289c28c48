/*
 * Checks the console's command table and its line history on their own, without the game. A table
 * of two sample commands is run and completed against lists of cases, each giving the input and
 * the expected answers or candidates. The history is walked as one sequence, in which each call
 * depends on the position the calls before it left.
 */
#include "console/ConsoleCommands.h"
#include "console/ConsoleHistory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
/// Two commands in the shape of the game's: one with a second word that depends on the first.
ConsoleCommands Sample(std::vector<std::string>& ran)
{
    // The ad command keeps a reference to ran, so the caller's vector must outlive the returned
    // commands.
    ConsoleCommands commands;
    commands.Add({.name = "ad",
                  .usage = "interstitial|banner top|bottom",
                  .summary = "",
                  .choices =
                      [](const std::vector<std::string>& before) {
                          // The words before the one being completed, without the command's own
                          // name: for "ad b" the list is empty, for "ad banner b" it holds banner.
                          if (before.empty()) return std::vector<std::string>{"interstitial", "banner"};
                          if (before[0] == "banner") return std::vector<std::string>{"top", "bottom"};
                          return std::vector<std::string>{};
                      },
                  .run =
                      [&ran](const std::vector<std::string>& args, const ConsolePrint&) {
                          // Returning false makes the table answer "expected:" with the name and
                          // usage.
                          if (args.empty()) return false;
                          std::string joined;
                          for (const std::string& arg : args) joined += "[" + arg + "]";
                          ran.push_back(joined);
                          return true;
                      }});
    commands.Add({.name = "about", .usage = "", .summary = "", .choices = {}, .run = [](const auto&, const auto&) {
                      return true;
                  }});
    return commands;
}
} // namespace

TEST(ConsoleCommands, RunsAWordedLineAndSaysWhatWasExpectedOtherwise)
{
    std::vector<std::string> ran;
    const ConsoleCommands commands = Sample(ran);
    // Blanks and tabs both separate words, a blank line gets no answer, and names must match whole
    // and in case.
    const struct
    {
        const char* line;
        const char* answer; // empty: none
        const char* ran;    // empty: the command did not run
    } cases[] = {
        {"ad  banner\ttop ", "", "[banner][top]"},
        {"   ", "", ""},
        {"ad", "expected: ad interstitial|banner top|bottom", ""},
        {"adx", "unknown command \"adx\"; expected one of: ad, about", ""},
        {"AD interstitial", "unknown command \"AD\"; expected one of: ad, about", ""},
    };
    for (const auto& c : cases)
    {
        ran.clear();
        std::vector<std::string> answers;
        commands.Run(c.line, [&answers](const std::string& line) { answers.push_back(line); });
        EXPECT_EQ(answers,
                  std::string(c.answer).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.answer})
            << c.line;
        EXPECT_EQ(ran, std::string(c.ran).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ran})
            << c.line;
    }
}

TEST(ConsoleCommands, TabCompletesTheLastWordAsFarAsTheChoicesAgree)
{
    std::vector<std::string> ran;
    const ConsoleCommands commands = Sample(ran);
    // A single match is completed with a space after it. Several matches extend the word only as
    // far as they agree: "" becomes "a" for ad and about, while interstitial and banner share no
    // first letter.
    const struct
    {
        const char* typed;
        const char* line;
        std::vector<std::string> candidates;
    } cases[] = {
        {"", "a", {"ad", "about"}},
        {"ab", "about ", {}},
        {"ad ", "ad ", {"interstitial", "banner"}},
        {"ad b", "ad banner ", {}},
        {"ad banner b", "ad banner bottom ", {}},
        {"ad interstitial t", "ad interstitial t", {}}, // top belongs to banners only
        {"zz", "zz", {}},
        {"about x", "about x", {}}, // a command without choices
    };
    for (const auto& c : cases)
    {
        const ConsoleCommands::Completion completion = commands.Complete(c.typed);
        EXPECT_EQ(completion.line, c.line) << '"' << c.typed << '"';
        EXPECT_EQ(completion.candidates, c.candidates) << '"' << c.typed << '"';
    }
}

TEST(ConsoleHistory, UpWalksToOlderLinesAndDownBackToTheLineBeingTyped)
{
    ConsoleHistory history;
    EXPECT_EQ(history.Older("typed"), "typed") << "nothing to recall";
    history.Add("one");
    history.Add("two");
    history.Add("two"); // a repeat is kept once
    history.Add("");    // nor is a blank line kept
    EXPECT_EQ(history.lines(), (std::vector<std::string>{"one", "two"}));
    // Leaving the newest end puts "half" aside, and the second Newer below returns it.
    EXPECT_EQ(history.Older("half"), "two");
    EXPECT_EQ(history.Older("two"), "one");
    EXPECT_EQ(history.Older("one"), "one") << "the oldest end stays";
    EXPECT_EQ(history.Newer("one"), "two");
    EXPECT_EQ(history.Newer("two"), "half") << "the line being typed comes back";
    EXPECT_EQ(history.Newer("half"), "half");
    // Two lines were held already, so 62 are offered in all. The oldest are dropped to keep the
    // limit, and the newest stays last.
    for (int i = 0; i < 60; ++i) history.Add("line " + std::to_string(i));
    EXPECT_EQ(history.lines().size(), ConsoleHistory::MAX_LINES);
    EXPECT_EQ(history.lines().back(), "line 59");
}
