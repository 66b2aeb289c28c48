// The developer console over the real scenes, as the start-up wiring makes it: switched by the start-up
// settings, holding the keyboard while open, and each command's effect on the game.
#include "ads/network/LocalAdBanner.h"
#include "ads/network/LocalAdPage.h"
#include "console/DeveloperConsole.h"
#include "engine/core/Input.h"
#include "engine/render/RenderQuality.h"
#include "foundation/VoskHelper.h"
#include "game/SnowGamePlayManager.h"
#include "options/OptionsStore.h"
#include "options/QualityLevels.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIPause.h"
#include "screens/shared/UILoading.h"
#include "services/GameInitialManager.h"
#include "services/StartupServices.h"
#include "tests/screens/ScreensTestSupport.h"

#include <fstream>

namespace
{
using engine::KeyCode;
using GameState = SnowGamePlayManager::GameState;

// Drives the console through simulated keys and reads the results from its lines, the trace and
// the game's own objects. StartServices must come first in each test, because it creates the
// object that Console() looks into. ReachPlayingRun needs the menu to be started as well.
class ConsoleTest : public ScreensTest
{
protected:
    /// The start-up services with settings that switch the console as given, and the console they know.
    void StartServices(bool enableConsole)
    {
        const std::string path = temp / "BuildSetting.json";
        // The temporary stream closes at the end of this statement, so the settings are complete
        // before the services read them.
        std::ofstream(path) << R"({"enable_log_analytics":false,"enable_gm_tool":)"
                            << (enableConsole ? "true" : "false") << "}";
        // In an assignment the right side is evaluated first, so the console is created before the
        // services. Both then refer to the same object.
        StartupServices::Create(path)->gmCommand = consoleObject = DeveloperConsole::Create();
    }
    DeveloperConsole* Console() const { return consoleObject->GetComponent<DeveloperConsole>(); }
    void Press(KeyCode key)
    {
        // A frame follows each key, so that one press is handled before the next is sent.
        backend.PressKey(key);
        Frames(1);
    }
    /// Types the line and sends it with Return in one frame, as a headless script does.
    void Run(const std::string& line)
    {
        backend.TypeText(line);
        backend.PressKey(KeyCode::Return);
        Frames(1);
    }
    /// The console's answers after the line `> line` was run.
    std::vector<std::string> AnswersTo(const std::string& line) const
    {
        // An answer belongs to the latest echoed line above it: in "> a", "x", "> b", "y" the
        // answers to a are just x. The echo must match whole, so "quality" does not pick up the
        // answers to "quality low". Running the same line twice gathers the answers of both runs.
        const std::vector<std::string>& lines = Console()->lines();
        std::vector<std::string> answers;
        bool after = false;
        for (const std::string& shown : lines)
        {
            if (shown.starts_with("> "))
                after = shown == "> " + line;
            else if (after)
                answers.push_back(shown);
        }
        return answers;
    }
    // Looks through everything shown, for answers that come some time after their command.
    bool Answered(const std::string& text) const
    {
        for (const std::string& shown : Console()->lines())
            if (shown.find(text) != std::string::npos) return true;
        return false;
    }
    // Returns nothing, as the fatal ASSERT macros can be used only in functions without a result.
    // The six frames let the console's start delay pass before the key is pressed.
    void OpenConsoleAtTheMenu()
    {
        StartServices(true);
        StartMenu();
        Frames(6);
        Press(KeyCode::F1);
        ASSERT_TRUE(Console()->IsOpen());
    }
    static SnowGamePlayManager* Controller() { return SnowGamePlayManager::Instance(); }
    void ReachPlayingRun()
    {
        Row(2)->PlayGame();
        // The controller and the loading page may not exist yet while scenes change, hence the
        // checks for null before use. The tap below has to wait until the loading page is hidden.
        ASSERT_TRUE(RunUntil([] {
            const UILoading* loading = ScreenPage::GetMenu<UILoading>();
            return SceneName() == "GamePlay" && Controller() && loading && !loading->IsShown();
        }));
        // A tap is sent as a press and a release with two frames after each, which brings the run
        // to PLAYING.
        for (const auto kind : {engine::ScriptedEvent::Kind::PointerDown, engine::ScriptedEvent::Kind::PointerUp})
        {
            engine::ScriptedEvent event;
            event.kind = kind;
            event.position = {360, 400};
            backend.Inject(event);
            Frames(2);
        }
        ASSERT_EQ(Controller()->m_gameState, GameState::PLAYING);
    }

    // Finds the first line with exactly this event name, since the quotes are part of the search.
    // When there is none the test fails but goes on, and the returned size makes a loop that
    // starts there do nothing.
    std::size_t TraceIndexOf(const std::string& event) const
    {
        for (std::size_t i = 0; i < trace.size(); ++i)
            if (trace[i].find("\"event\":\"" + event + "\"") != std::string::npos) return i;
        ADD_FAILURE() << "no " << event << " in the trace";
        return trace.size();
    }

    // Null until StartServices has run; the fixture never deletes it.
    engine::GameObject* consoleObject = nullptr;
};
} // namespace

TEST_F(ConsoleTest, TheShippedSettingsLeaveNoConsoleToOpen)
{
    StartServices(false);
    StartMenu();
    // Far longer than the tenth of a second after which an enabled console would react.
    Seconds(1.0f);
    for (const KeyCode key : {KeyCode::F1, KeyCode::BackQuote}) Press(key);
    EXPECT_FALSE(consoleObject->activeSelf());
    EXPECT_FALSE(Console()->IsOpen());
    EXPECT_EQ(TraceCount({"\"console\""}), 0u);
}

TEST_F(ConsoleTest, EnabledItIsOffAtStartAndOpensFromATenthOfASecondOn)
{
    StartServices(true);
    Frames(1);
    EXPECT_FALSE(consoleObject->activeSelf()) << "switched off at start";
    Press(KeyCode::F1);
    EXPECT_FALSE(Console()->IsOpen()) << "the key does nothing before the switch";
    Frames(6); // past 0.1 s
    ASSERT_TRUE(consoleObject->activeSelf());
    // The first press must open the console, so the early F1 above was dropped and not kept for
    // later. Both keys also close it again.
    for (const KeyCode key : {KeyCode::F1, KeyCode::BackQuote})
    {
        Press(key);
        EXPECT_TRUE(Console()->IsOpen()) << engine::KeyCodeName(key);
        Press(key);
        EXPECT_FALSE(Console()->IsOpen()) << engine::KeyCodeName(key);
    }
}

TEST_F(ConsoleTest, WhileOpenItTakesTheKeysOfTheRunAndGivesThemBackWhenClosed)
{
    StartServices(true);
    StartMenu();
    ReachPlayingRun();
    Seconds(4.0f); // past the time within which the restart key is ignored
    Press(KeyCode::BackQuote);
    ASSERT_TRUE(Console()->IsOpen());
    // Remembered before the arrow key is held for 20 frames, so that a change in aim behind the
    // console would show.
    const float aim = Controller()->touchEnd.x;
    backend.InjectKey(KeyCode::LeftArrow, true);
    Frames(20);
    backend.InjectKey(KeyCode::LeftArrow, false);
    Press(KeyCode::R);
    Press(KeyCode::Space);
    Frames(2);
    EXPECT_EQ(Controller()->touchEnd.x, aim) << "no aim behind the console";
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING) << "no pause behind the console";
    EXPECT_EQ(TraceCount({"\"restart\""}), 0u) << "no restart behind the console";

    // The game must not see this key as well, or the run would pause in the same moment. Only the
    // second Escape reaches it.
    Press(KeyCode::Escape); // closes the console only
    EXPECT_FALSE(Console()->IsOpen());
    Frames(2);
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    Press(KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(Controller()->m_gameState, GameState::PAUSE) << "the keys are the game's again";
}

TEST_F(ConsoleTest, AdvertisementsGoThroughTheWholeChainAndTheRewardIsReported)
{
    OpenConsoleAtTheMenu();
    Seconds(3.5f); // the network's first interstitial and rewarded video have loaded
    Run("ad interstitial");
    ASSERT_TRUE(RunUntil([this] { return AdNetwork().IsPageOpen(); }, 600));
    auto* close = VoskHelper::FindChildRecursive<engine::ui::Button>(AdNetwork().Page()->gameObject(), "ButtonClose");
    Tap(close);
    // The answers are compared once the page has closed, so showing and closing it must have added
    // no further line.
    ASSERT_TRUE(RunUntil([this] { return !AdNetwork().IsPageOpen(); }, 600));
    EXPECT_EQ(AnswersTo("ad interstitial"), (std::vector<std::string>{"ad: interstitial asked for"}));

    Seconds(2.0f);
    Run("ad rewarded");
    ASSERT_TRUE(RunUntil([this] { return AdNetwork().IsVideoPlaying(); }, 600));
    ASSERT_TRUE(RunUntil([this] { return !AdNetwork().IsVideoPlaying(); }, 60 * 60));
    // The page is still open when the video ends and has to be closed by its button. The reward
    // line is awaited after that.
    Tap(VoskHelper::FindChildRecursive<engine::ui::Button>(AdNetwork().Page()->gameObject(), "ButtonClose"));
    ASSERT_TRUE(RunUntil([this] { return Answered("reward granted (Ruby)"); }, 600));

    // The top banner is still shown when the bottom one is asked for, so waiting for a shown
    // banner alone would end at once. The place has to match too.
    for (const auto& [where, place] : {std::pair{"top", BannerPlace::Top}, std::pair{"bottom", BannerPlace::Bottom}})
    {
        Run(std::string("ad banner ") + where);
        ASSERT_TRUE(RunUntil(
            [this, place] { return AdNetwork().IsBannerShown() && AdNetwork().Banner()->Place() == place; }, 600))
            << where;
    }
    Run("ad banner hide");
    Frames(2);
    EXPECT_FALSE(AdNetwork().IsBannerShown());
    EXPECT_GT(TraceCount({"\"ad\"", "\"kind\":\"banner\"", "\"step\":\"loaded\""}), 0u);

    // A wrong word after banner is answered with the usage of the whole ad command.
    Run("ad banner left");
    EXPECT_EQ(AnswersTo("ad banner left"),
              (std::vector<std::string>{"expected: ad interstitial|rewarded|banner top|bottom|hide"}));
}

TEST_F(ConsoleTest, TheQualityLevelChangesTheDrawingAndIsKeptWithTheOptions)
{
    OpenConsoleAtTheMenu();
    EXPECT_EQ(engine::RenderQuality::Current(), engine::RenderQuality{}) << "the default draws as the game did";
    Run("quality low");
    EXPECT_EQ(AnswersTo("quality low"), (std::vector<std::string>{"quality low"}));
    EXPECT_FALSE(engine::RenderQuality::Current().details);
    EXPECT_LT(engine::RenderQuality::Current().particleShare, 1.0f);
    EXPECT_EQ(OptionsStore::Get().m_quality, "low");
    // Looks at the stored text too, since the value in memory alone would not show that the choice
    // was written.
    EXPECT_NE(engine::PlayerPrefs::GetString(OptionsStore::KEY, "").find("\"m_quality\":\"low\""), std::string::npos);
    Run("quality");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // answer begins with this text.
    EXPECT_EQ(AnswersTo("quality").front().rfind("* low", 0), 0u) << "the current one is marked";
    Run("quality ultra");
    EXPECT_EQ(AnswersTo("quality ultra"), (std::vector<std::string>{"expected: quality [low|medium|high]"}));
    // A refused level leaves the earlier choice in place.
    EXPECT_EQ(OptionsStore::Get().m_quality, "low");
    Run("quality high");
    // The level high draws exactly as a default RenderQuality does.
    EXPECT_EQ(engine::RenderQuality::Current(), engine::RenderQuality{});
}

TEST_F(ConsoleTest, TheDevelopersCommandsAnswerAndAMistypeSaysWhatWasExpected)
{
    OpenConsoleAtTheMenu();
    // The mistyped "hlep" must stay last, because the check of the Up key below expects it as the
    // latest line run.
    const struct
    {
        const char* line;
        const char* first; // the start of the first answer
    } cases[] = {
        {"help", "help [COMMAND]: "},
        {"help jump", "jump SECONDS: jumps the running song forward"},
        {"fps on", "fps: frame time shown"},
        {"log 2", "["},
        {"log 0", "expected: log [LINES]"},
        {"song", "song "},
        {"jump 10", "jump: no song is running"},
        {"jump soon", "expected: jump SECONDS"},
        {"hlep", "unknown command \"hlep\"; expected one of: help, ad, quality, fps, log, song, jump, clear"},
    };
    for (const auto& c : cases)
    {
        Run(c.line);
        const std::vector<std::string> answers = AnswersTo(c.line);
        ASSERT_FALSE(answers.empty()) << c.line;
        EXPECT_EQ(answers.front().rfind(c.first, 0), 0u) << c.line << " answered " << answers.front();
    }
    EXPECT_TRUE(Console()->IsFrameTimeShown());
    EXPECT_EQ(AnswersTo("song").back(), "run: none (the menu)");
    EXPECT_EQ(TraceCount({"\"console\"", "fps: frame time shown"}), 1u) << "answers are in the trace";
    // Tab finds quality as the only match and adds a space, which Backspace then removes. Up
    // therefore puts "quality" aside, and Down brings it back without the space.
    backend.TypeText("qua");
    Press(KeyCode::Tab);
    EXPECT_EQ(Console()->typed(), "quality ");
    Press(KeyCode::Backspace);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(Console()->typed(), "hlep") << "Up recalls the last line run";
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Console()->typed(), "quality") << "Down brings back the line being typed";
    while (!Console()->typed().empty()) Press(KeyCode::Backspace);
    // Run adds to what is already typed, so the loop above empties the line first. Clearing
    // removes the echo of the command itself too.
    Run("clear");
    EXPECT_TRUE(Console()->lines().empty());
}

TEST_F(ConsoleTest, AJumpSkipsTheNotesBetweenAndTheRunIsNeverSaved)
{
    StartServices(true);
    StartMenu();
    // A copy, not a reference, so that it keeps the values from before the run.
    const SongDataSave before = *UserDataManager::Instance()->GetSongDataSaveByID(2);
    ReachPlayingRun();
    Seconds(7.0f); // the song sounds from 5 s on
    Press(KeyCode::F1);
    Run("song");
    EXPECT_EQ(AnswersTo("song").back().rfind("run: PLAYING", 0), 0u);
    // Ten minutes lead past the end of the song, and the jump stops at the last note: with 100
    // notes indexNode would be 99.
    Run("jump 600");
    const std::vector<std::string> answer = AnswersTo("jump 600");
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_NE(answer[0].find("this run is not saved"), std::string::npos) << answer[0];
    EXPECT_EQ(Controller()->indexNode + 1, static_cast<int>(Controller()->m_nodeData.size())) << "at the last note";
    Press(KeyCode::F1);
    ASSERT_TRUE(RunUntil([] { return ScreenPage::GetMenu<UIGameComplete>()->IsShown(); }, 60 * 30));
    // Counts from the jump's own trace line on, so notes spawned before it do not matter. Each
    // matching line adds 1.
    std::size_t spawnsAfter = 0;
    for (std::size_t i = TraceIndexOf("console_jump"); i < trace.size(); ++i)
        spawnsAfter += trace[i].find("\"event\":\"spawn\"") != std::string::npos;
    EXPECT_EQ(spawnsAfter, 1u) << "only the last note comes after the jump";
    const SongDataSave& after = *UserDataManager::Instance()->GetSongDataSaveByID(2);
    // The run was completed, so an ordinary save could have changed these values. Equality shows
    // that the jump kept it out of the player's record.
    EXPECT_EQ(after.m_bestScore, before.m_bestScore);
    EXPECT_EQ(after.m_score, before.m_score);
    EXPECT_EQ(after.m_isCompleted, before.m_isCompleted);
    EXPECT_EQ(after.m_starRate, before.m_starRate);
}
