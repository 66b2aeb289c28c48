/*
 * Drives the start-up object frame by frame with settings written by each test, and checks which
 * services start, when, in what order and what is logged. The fixture swaps the ads start for a
 * recorder, so a test can see the key, the tracker and the moment without a real ads SDK.
 * MakeStartup writes the settings and creates the manager; the first frame then reads them and the
 * routine acts a tenth of a second later. The last tests call ReadSettingFile directly, for the
 * choice of file and the limits on reading it.
 */
#include "engine/core/Time.h"
#include "services/AnalyticService.h"
#include "services/FirebaseManager.h"
#include "services/GameInitialManager.h"
#include "services/StartupServices.h"
#include "services/UserPropertiesTracker.h"
#include "tests/services/ServicesTestSupport.h"

#include <filesystem>

using engine::LogLevel;

namespace
{
// These texts are compared with the log, so their spelling has to stay exactly as the services
// write it.
const std::string SHOW_INITIAL = "GameInitialManager->GameInitialManager:InitialService";
const std::string SHOW_FINISH = "GameInitialManager->Finish Initilal all third party services";
const std::string SHOW_ERROR = "GameInitialManager->Nuvari Cannot Initial any Service dueto Error setting Json, please "
                               "drag BuildGame/BuildSetting.json to GameInitialManager->settingJson";

/// Start-up at 50 frames a second, so the routine's 0.1 s is five frames.
class GameInitialManagerTest : public ServicesTest
{
protected:
    GameInitialManagerTest() : ServicesTest(0.02)
    {
        // Stands in for the ads start: it keeps what it was given and the game time, and its log
        // line marks the place of the ads among the other start-up lines.
        GameInitialManager::SetAdsInitializer([this](const std::string& key, UserPropertiesTracker* tracker) {
            adsKey = key;
            adsTracker = tracker;
            adsStartedAt = engine::Time::time();
            Development::Log("ads started");
        });
    }

    /// The start-up object with this settings text (unset: no settings file).
    GameInitialManager* MakeStartup(std::optional<std::string> settings)
    {
        const std::string path = temp / "BuildSetting.json";
        // An empty string still makes a file, of zero length; only an unset value means that there
        // is none.
        if (settings) std::ofstream(path) << *settings;
        auto* manager = StartupServices::Create(settings ? path : temp / "absent.json");
        if (!settings) manager->settingJson.reset(); // no file anywhere, not even the shipped one
        return manager;
    }

    // Unset until the initializer runs, so even an empty key shows that the ads were started.
    std::optional<std::string> adsKey;
    UserPropertiesTracker* adsTracker = nullptr;
    float adsStartedAt = -1.0f;
};
} // namespace

TEST_F(GameInitialManagerTest, StartsTheServicesInOrderATenthOfASecondAfterStartUp)
{
    auto* manager =
        MakeStartup(R"({"ironsrc_android_key":"IRON-KEY","appsflyer_dev_key":"AF-KEY","enable_gm_tool":false})");
    Frames(1); // Start: settings read, SDK check asked for, routine started
    const float startedAt = engine::Time::time();
    ASSERT_TRUE(manager->InitSettingData());
    EXPECT_FALSE(manager->errorConfig);
    // Four frames of 0.02 s make 0.08 s, short of the delay; the single frame further down brings
    // it to 0.1 s.
    Frames(4);
    EXPECT_FALSE(adsKey);
    EXPECT_FALSE(LoggedText(SHOW_INITIAL));
    Frames(1);
    ASSERT_TRUE(adsKey);
    // The tolerance is a twentieth of a frame, so a start one frame early or late fails.
    EXPECT_NEAR(adsStartedAt - startedAt, 0.1f, 0.001f);
    EXPECT_EQ(*adsKey, "IRON-KEY");
    EXPECT_EQ(adsTracker, UserPropertiesTracker::Instance());

    const int initial = IndexOf(SHOW_INITIAL), ads = IndexOf("ads started"), attribution = IndexOf("Appsflyer Init:"),
              finish = IndexOf(SHOW_FINISH);
    // With the first index at least 0 and each next one greater, this also proves that all four
    // lines were logged.
    EXPECT_TRUE(initial >= 0 && initial < ads && ads < attribution && attribution < finish)
        << initial << " " << ads << " " << attribution << " " << finish;
    EXPECT_TRUE(Logged(SHOW_INITIAL, LogLevel::Warning));
    EXPECT_TRUE(AnalyticService::Instance()->IsInitAppFlyerSuccess());
}

TEST_F(GameInitialManagerTest, TheSettingsSwitchTheLogAndTheDeveloperConsole)
{
    auto* manager = MakeStartup(R"({"enable_log_analytics":false,"enable_gm_tool":true})");
    engine::GameObject* console = engine::GameObject::Create("GMCommand");
    // Set before the first frame, since that frame already switches the console off.
    manager->gmCommand = console;
    Frames(1);
    // After one frame the settings have been read but not applied: the console is off and the log
    // on, the reverse of what they ask for. The routine applies both five frames later.
    EXPECT_FALSE(console->activeSelf());
    EXPECT_TRUE(Development::isActiveLog);
    Frames(5);
    EXPECT_TRUE(console->activeSelf());
    EXPECT_FALSE(Development::isActiveLog);
    EXPECT_FALSE(GameInitialManager::IsCanShowLog());
    // With the log off, the routine's own lines stay unwritten too, and so does the switchable channel.
    EXPECT_FALSE(LoggedText(SHOW_INITIAL));
    EXPECT_FALSE(LoggedText(SHOW_FINISH));
    ClearLog();
    Development::Log("after the switch");
    EXPECT_TRUE(Log().empty());
    // Settings without an ads key still start the ads, with an empty key.
    EXPECT_EQ(*adsKey, "");
}

TEST_F(GameInitialManagerTest, BrokenSettingsLeaveEveryServiceOffWithTheParserMessage)
{
    // The text breaks off inside a string after 28 characters, which is why the parser reports
    // column 29, one past the end.
    auto* manager = MakeStartup(R"({"ironsrc_android_key":"IRON)");
    // A condition that never holds makes RunUntil use up its whole allowance, so a service that
    // did start would have had time to show.
    RunUntil([&] { return false; }, 10);
    EXPECT_TRUE(manager->errorConfig);
    EXPECT_TRUE(Logged("Nuvari GameInitialManager Exception:[json.exception.parse_error.101] parse error at line 1, "
                       "column 29: syntax error while parsing value - invalid string: missing closing quote",
                       LogLevel::Error));
    // The JSON library normally adds the text it last read to such a message; here that would be
    // part of the key, so the logged line has to come without it.
    EXPECT_EQ(CountContaining("IRON"), 0);
    EXPECT_FALSE(adsKey);
    EXPECT_FALSE(AnalyticService::Instance()->IsInitAppFlyerSuccess());
    EXPECT_FALSE(LoggedText(SHOW_INITIAL));
    // Without settings the error line of the routine has nowhere to go either.
    EXPECT_FALSE(LoggedText(SHOW_ERROR));
}

TEST_F(GameInitialManagerTest, AbsentOrEmptySettingsStartNothingAndSayNothing)
{
    for (const std::optional<std::string>& settings : {std::optional<std::string>{}, std::optional<std::string>{""}})
    {
        auto* manager = MakeStartup(settings);
        RunUntil([&] { return false; }, 10);
        EXPECT_TRUE(manager->errorConfig);
        EXPECT_FALSE(manager->InitSettingData());
        EXPECT_TRUE(GameInitialManager::IsCanShowLog());
        EXPECT_FALSE(adsKey);
        EXPECT_FALSE(AnalyticService::Instance()->IsInitAppFlyerSuccess());
        EXPECT_EQ(CountContaining("GameInitialManager Exception"), 0);
        EXPECT_FALSE(LoggedText(SHOW_ERROR));
        EXPECT_FALSE(LoggedText(SHOW_INITIAL));
        // The second pass needs a fresh start-up object and an empty log, or its checks would see
        // what the first pass left.
        Restart();
        ClearLog();
    }
}

TEST_F(ServicesTest, TheSettingsFileOfTheDataFolderTakesThePlaceOfTheShippedOne)
{
    std::string folder;
    // An empty path lets the function look for the file itself; folder receives the directory of
    // the one it found.
    const auto shipped = GameInitialManager::ReadSettingFile("", &folder);
    ASSERT_TRUE(shipped);
    EXPECT_NE(shipped->find("remote_config_url"), std::string::npos);
    EXPECT_TRUE(folder.ends_with("BuildGame"));

    const std::string local = engine::DataFolder::Get() + "/" + GameInitialManager::SETTING_FILE;
    std::filesystem::create_directories(std::filesystem::path(local).parent_path());
    std::ofstream(local) << R"({"enable_gm_tool":true})";
    // The same call as before now returns the local file, and folder follows it to the data
    // folder.
    EXPECT_EQ(GameInitialManager::ReadSettingFile("", &folder).ValueOr(""), R"({"enable_gm_tool":true})");
    EXPECT_EQ(folder, engine::DataFolder::Get() + "/BuildGame");

    std::ofstream(temp / "mine.json") << "{}";
    EXPECT_EQ(GameInitialManager::ReadSettingFile(temp / "mine.json", &folder).ValueOr(""), "{}");
    // A path that is given but missing fails, although the data folder holds a settings file at
    // this point: there is no falling back.
    EXPECT_FALSE(GameInitialManager::ReadSettingFile(temp / "none.json", &folder));
}

// A settings file is read with a limit, so a device or a huge file cannot take the memory; the refusal names it.
TEST_F(ServicesTest, ASettingsFileBeyondItsLimitOrNotAFileIsRefusedUnread)
{
    std::string folder;
    const std::string big = temp / "big.json";
    std::ofstream(big).close();
    // One byte over the limit, made by resizing so that the text need not be built in memory.
    std::filesystem::resize_file(big, GameInitialManager::MAX_SETTING_BYTES + 1);
    // Exactly at the limit, which is still read: the bound is inclusive.
    std::ofstream(temp / "exactly.json") << std::string(GameInitialManager::MAX_SETTING_BYTES, ' ');
    const struct
    {
        std::string path;
        const char* reason; // empty: read
    } cases[] = {
        {big, "larger than the limit"},
        {"/dev/zero", "not a regular file"},
        {temp.Path(), "a folder"},
        {temp / "exactly.json", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        const auto text = GameInitialManager::ReadSettingFile(c.path, &folder);
        EXPECT_EQ(static_cast<bool>(text), *c.reason == '\0');
        // For the file that is read the reason is empty, and an empty string is found in any text,
        // so this check passes for it.
        EXPECT_NE(text.ErrorText().find(c.reason), std::string::npos) << text.ErrorText();
        if (!text) EXPECT_NE(text.ErrorText().find(c.path), std::string::npos) << text.ErrorText();
    }
}
