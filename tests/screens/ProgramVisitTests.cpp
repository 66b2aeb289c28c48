// The executable itself, driven by an input script from the menu through a run and back, checked through the
// steps its trace records.
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProgramRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Json = nlohmann::json;
using Steps = std::vector<std::string>;

class ProgramVisitBase
{
protected:
    /// Plays `script` (a file beside this test) headless for `frames` frames on a fresh data folder; the
    /// trace's lines.
    std::vector<Json> Visit(const std::string& script, int frames, const std::string& extra = "") const
    {
        const ProgramOutcome run =
            RunProgram(std::string("'") + SPINDLE_RUSH_EXE + "' --headless --frames " + std::to_string(frames) + " " +
                           extra + " --data-dir '" + (temp / "data") + "' --trace '" + (temp / "trace.jsonl") +
                           "' --input '" + SPINDLE_SCRIPTS_DIR + "/" + script + "'",
                       temp.Path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<Json> lines;
        std::istringstream in(ReadWholeFile(temp / "trace.jsonl"));
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }
    TempFolder temp;
};

class ProgramVisit : public ProgramVisitBase, public ::testing::Test
{
};

bool IsResultShown(const Json& line)
{
    return line["event"] == "page" && line["page"] == "result" && line["enabled"] == true;
}

/// The scenes entered, the buttons clicked, the gems left after a purchase and the result page shown.
Steps MenuSteps(const std::vector<Json>& trace)
{
    Steps steps;
    for (const Json& line : trace)
    {
        if (line.contains("scene")) steps.push_back("scene " + line["scene"].get<std::string>());
        if (line.contains("button")) steps.push_back("button " + line["button"].get<std::string>());
        if (line.contains("after")) steps.push_back("gems after " + std::to_string(line["after"].get<int>()));
        if (IsResultShown(line)) steps.push_back("result");
    }
    return steps;
}

/// The steps of the rewarded video a player meets, the revive and the result page, in the trace's order.
Steps ReviveSteps(const std::vector<Json>& trace)
{
    static const std::vector<std::string> seen = {"opened", "ended", "rewarded", "closed", "granted", "failed"};
    Steps steps;
    for (const Json& line : trace)
    {
        if (line.value("kind", "") == "rewarded" && std::count(seen.begin(), seen.end(), line.value("step", "")))
            steps.push_back(line["step"]);
        if (line["event"] == "revive") steps.push_back("REVIVE");
        if (IsResultShown(line)) steps.push_back("RESULT");
    }
    return steps;
}

TEST_F(ProgramVisit, UnlockAPlayASongToItsResultAndGoHome)
{
    EXPECT_EQ(MenuSteps(Visit("visit-to-result.txt", 5400)),
              (Steps{"scene Menu", "button ButtonGemUnlock", "gems after 700", "button ButtonPlay", "scene GamePlay",
                     "result", "button ButtonHome", "scene Menu"}));
}

TEST_F(ProgramVisit, TheAutomaticPlayerPlaysTheRunReachedThroughTheMenuToTheMaximumScore)
{
    const std::vector<Json> trace = Visit("visit-autoplay.txt", 5400, "--autoplay perfect");
    int ends = 0;
    Steps scenes;
    for (const Json& line : trace)
    {
        if (line["event"] == "end")
        {
            ++ends;
            EXPECT_GT(line["score"].get<int>(), 0);
            EXPECT_EQ(line["score"], line["maxScore"]);
        }
        if (line["event"] == "scene") scenes.push_back(line["scene"]);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(scenes, (Steps{"Menu", "GamePlay", "Menu"}));
}

// The replays page opens from the menu's top bar and closes by Escape and by its close button; the menu stays
// in the scene throughout.
TEST_F(ProgramVisit, TheReplaysPageOpensFromTheMenuAndClosesByBackAndByItsCloseButton)
{
    Steps steps;
    for (const Json& line : Visit("visit-replays.txt", 600))
    {
        if (line["event"] == "scene") steps.push_back("scene " + line["scene"].get<std::string>());
        if (line["event"] == "click")
            steps.push_back("click " + line["page"].get<std::string>() + " " + line["button"].get<std::string>());
        if (line["event"] == "page" && line["page"] == "replays")
            steps.push_back(line["enabled"] == true ? "replays opened" : "replays closed");
    }
    EXPECT_EQ(steps,
              (Steps{"scene Menu", "click menu ButtonReplays", "replays opened", "click replays Back", "replays closed",
                     "click menu ButtonReplays", "replays opened", "replays closed", "click replays ButtonClose"}));
}

// Without a pointer, from a fresh install: the focus starts on the first song's Play and on the result page's
// Home, and Return (or the pad's A) presses them as a click would; the run is played by the keys or the stick.
TEST_F(ProgramVisit, TheKeyboardAloneAndThePadAloneGoFromTheMenuThroughARunAndBackHome)
{
    struct Case
    {
        const char* script;
        const char* autoplay;
    };
    for (const Case& c : {Case{"visit-keys.txt", "--autoplay keys"}, Case{"visit-pad.txt", "--autoplay pad"}})
    {
        const std::vector<Json> trace = Visit(c.script, 6600, c.autoplay);
        Steps pages;
        for (const Json& line : trace)
        {
            // The loading page may be shown twice in a row (by the menu, then by the run as it starts).
            const bool shown = line["event"] == "page" && line["enabled"] == true;
            const std::string page = shown ? "page " + line["page"].get<std::string>() : "";
            if (shown && (pages.empty() || pages.back() != page)) pages.push_back(page);
            if (line["event"] == "click") pages.push_back("click " + line["button"].get<std::string>());
            if (line["event"] == "end") EXPECT_EQ(line["score"], line["maxScore"]) << c.script;
        }
        EXPECT_EQ(pages, (Steps{"page menu", "click ButtonPlay", "page loading", "page result", "click ButtonHome",
                                "page menu"}))
            << c.script;
    }
}

// Out of lives, the revive video: watched to its end and closed, the run goes on. Neither its button's place
// nor the back key closes it before its end, and the back key never reaches the pages beneath the video. A
// network that tells only the close (no rewarded notice) revives on the close.
struct ReviveCase
{
    const char* name;
    const char* script;
    Steps steps;
    const char* args = "";
};
void PrintTo(const ReviveCase& c, std::ostream* out)
{
    *out << c.script;
}

class ReviveVideo : public ProgramVisitBase, public ::testing::TestWithParam<ReviveCase>
{
};

TEST_P(ReviveVideo, RevivesOnlyWhenWatchedToItsEnd)
{
    EXPECT_EQ(ReviveSteps(Visit(GetParam().script, 2400, GetParam().args)), GetParam().steps);
}

const ReviveCase REVIVE_CASES[] = {
    {"WatchedToItsEnd", "revive-by-video.txt", {"opened", "ended", "rewarded", "granted", "REVIVE", "closed"}},
    {"NotClosedBeforeItsEnd",
     "revive-video-close-refused.txt",
     {"opened", "ended", "rewarded", "granted", "REVIVE", "closed"}},
    {"WithoutTheRewardedNotice",
     "revive-by-video.txt",
     {"opened", "ended", "closed", "granted", "REVIVE"},
     "--ads rewarded-notice=0"},
};
INSTANTIATE_TEST_SUITE_P(Scripts, ReviveVideo, ::testing::ValuesIn(REVIVE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace
