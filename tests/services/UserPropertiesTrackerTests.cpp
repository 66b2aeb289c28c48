/*
 * Checks the user-property counters, the name mapping and the play time by what they leave in two
 * places: the settings store and the SDK's analytics log. Each test puts a tracker on a new game
 * object in the fixture's engine, calls it, then compares the two records. Both lie in the test's
 * data folder, so they outlast a restart of the engine while the tracker object does not. The
 * play-time test also swaps the tracker's clock for one that it moves by hand.
 */
#include "engine/core/DeferAwake.h"
#include "services/UserPropertiesTracker.h"
#include "tests/services/ServicesTestSupport.h"

#include <chrono>

using sdk::Sink;
using std::chrono::seconds;

namespace
{
UserPropertiesTracker* MakeTracker(const char* name = "UserPropertiesTracker")
{
    return engine::GameObject::Create(name)->AddComponent<UserPropertiesTracker>();
}

/// The last value the SDK log holds for a user property, or "" when it has none.
std::string LastProperty(const std::string& property)
{
    // Each match overwrites the one before, so the newest line wins. A line without a "property"
    // field reads as "" and is passed over.
    std::string value;
    for (const auto& line : ServicesTest::Lines(Sink::Sdk))
        if (line.value("property", "") == property) value = line["value"];
    return value;
}
} // namespace

TEST_F(ServicesTest, TheFourthInterstitialClickOfTheDevicesLifeSetsTheProperty4)
{
    MakeTracker()->AddInterstitialClickCount();
    UserPropertiesTracker::Instance()->AddInterstitialClickCount();
    UserPropertiesTracker::Instance()->AddInterstitialClickCount();
    EXPECT_EQ(LastProperty("fullads_click"), "3");

    // The restart destroys the tracker along with its engine, so a new one has to be made. The
    // three earlier clicks can then come only from the store: 3 + 1 = 4.
    Restart();
    MakeTracker()->AddInterstitialClickCount();
    EXPECT_EQ(LastProperty("fullads_click"), "4");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("fullads_click"), 4);
    EXPECT_TRUE(Logged("UserPropertiesTracker [fullads_click] : 4", engine::LogLevel::Info));
}

TEST_F(ServicesTest, EachCounterCountsUnderItsOwnKey)
{
    auto* tracker = MakeTracker();
    const std::vector<std::pair<void (UserPropertiesTracker::*)(), std::string>> table = {
        {&UserPropertiesTracker::AddInterstitialClickCount, "fullads_click"},
        {&UserPropertiesTracker::AddInterstitialShowCount, "fullads_show"},
        {&UserPropertiesTracker::AddInterstitialFinishCount, "fullads_finish"},
        {&UserPropertiesTracker::AddRewardVideoClickCount, "videoads_click"},
        {&UserPropertiesTracker::AddRewardVideoShowCount, "videoads_show"},
        {&UserPropertiesTracker::AddRewardVideoFinishCount, "videoads_finish"},
        {&UserPropertiesTracker::AddBannerAdsClickCount, "bannerads_click"},
        {&UserPropertiesTracker::AddBannerAdsShowCount, "bannerads_show"}};
    // Counter i is called i + 1 times, which gives the eight keys the totals 1 to 8. As no two
    // totals are equal, a counter that wrote under another one's key would show up as a wrong
    // number.
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t n = 0; n <= i; ++n) (tracker->*table[i].first)();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(table[i].second), static_cast<int>(i + 1)) << table[i].second;
        EXPECT_EQ(LastProperty(table[i].second), std::to_string(i + 1)) << table[i].second;
    }
}

TEST_F(ServicesTest, PropertiesGoUnderTheirMappedNamesAndUnknownKeysAreRefused)
{
    auto* tracker = MakeTracker("Tracker");
    EXPECT_TRUE(tracker->SetProperty("ccol", "12"));
    tracker->SetUID("player-1");
    EXPECT_EQ(LastProperty("song_end"), "12");
    EXPECT_EQ(LastProperty("uid"), "player-1");

    EXPECT_FALSE(tracker->SetProperty("coins", "3"));
    EXPECT_TRUE(Logged("Tracker you are not init for this key, and it not be tracked!", engine::LogLevel::Error));
    EXPECT_EQ(LastProperty("coins"), "");
}

TEST_F(ServicesTest, OnlyTheFirstTrackerIsRegistered)
{
    EXPECT_EQ(UserPropertiesTracker::Instance(), nullptr);
    EXPECT_TRUE(Logged("InterstitialManager instance is null, is this an error?", engine::LogLevel::Error));
    auto* first = MakeTracker();
    MakeTracker("Second");
    Frames(1);
    EXPECT_EQ(UserPropertiesTracker::Instance(), first);
    // Find's result is used without a check: the object "Second" must still be there, and only its
    // tracker component is gone.
    EXPECT_EQ(engine::GameObject::Find("Second")->GetComponent<UserPropertiesTracker>(), nullptr);
}

TEST_F(ServicesTest, PlayTimeAddsUpFromTheFirstMarkOverPausesAndQuitButNotTheTimeAway)
{
    // The tracker's clock reads this variable by reference, so time passes only where the test
    // adds to it.
    auto now = std::chrono::system_clock::time_point{} + seconds(1000);
    {
        // Awake is held back until the scope ends, so the tracker already has the test's clock
        // when it starts.
        engine::DeferAwake defer;
        MakeTracker()->clock = [&] { return now; };
    } // the tracker starts here, without a mark

    now += seconds(30);
    InjectPause(true);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("total_time"), 0.0f) << "no mark had been set";
    EXPECT_EQ(LastProperty("total_time"), "0");

    // Coming back sets the first mark. The 30 s before the pause had no mark and the 600 s were
    // spent away, so only the 12 s up to the quit are added.
    now += seconds(600); // away
    InjectPause(false);
    Frames(1);
    now += seconds(12);
    Restart(); // the old engine quits the app
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("total_time"), 12.0f);
    EXPECT_EQ(LastProperty("total_time"), "12");
}
