/*
 * Checks how one analytics event fans out to three sinks, the engine log, the analytics SDK and
 * attribution, and which name and values each of them records. The fixture marks the analytics SDK
 * and attribution as ready, so the module value alone decides which sinks an event reaches.
 * Results are read back from the lines the sinks wrote, or from a live observer where the order of
 * the calls matters. The last tests leave that fixture aside to check the SDK's name rule and how
 * the attribution service turns on its own ready flag.
 */
#include "engine/core/SceneManager.h"
#include "services/AnalyticService.h"
#include "services/AnalyticsEventConst.h"
#include "services/AppsFlyerService.h"
#include "services/FirebaseManager.h"
#include "services/GameInitialManager.h"
#include "tests/services/ServicesTestSupport.h"

#include <cstdint>

using sdk::Sink;

namespace
{
class AnalyticServiceTest : public ServicesTest
{
protected:
    // No start-up routine runs here, so both ready flags are set by hand. With them off, only the
    // engine sink would record events. The base constructor has already run, so the dispatcher can
    // be fetched at this point.
    AnalyticServiceTest()
    {
        analytics = AnalyticService::Instance();
        FirebaseManager::Instance()->isFirebaseAnalyticInitSuccess = true;
        analytics->SetIsInitAppFlyerSuccess(true);
    }
    AnalyticService* analytics = nullptr;
};

// Joins the sink letters in call order, so Engine, Sdk, Attribution gives "EFA" and an event that
// reached no sink gives "".
std::string SinkOrder(const std::vector<Sink>& sinks)
{
    std::string order;
    for (const Sink sink : sinks) order += sdk::AnalyticsLog::SinkLetter(sink);
    return order;
}
} // namespace

// Plain numbers are cast to the enum so the table can also hold -1, which reaches all three sinks
// just as 0 does. Value 7 reaches none.
TEST_F(AnalyticServiceTest, EachModuleValueReachesItsSinksInTheOrderEngineSdkAttribution)
{
    const std::vector<std::pair<std::int32_t, std::string>> table = {
        {0, "EFA"}, {1, "E"},  {2, "F"},   {3, "A"},   {4, "EFA"},  {5, "EF"},   {6, "EA"},  {7, ""},
        {8, "EFA"}, {9, "EA"}, {10, "EF"}, {11, "EF"}, {12, "EFA"}, {13, "EFA"}, {-1, "EFA"}};
    std::vector<Sink> served;
    // The sinks write separate logs, which could not show who was served first. The observer
    // collects the calls of all three in one list.
    sdk::AnalyticsLog::SetObserver([&](Sink sink, const std::string&) { served.push_back(sink); });
    for (const auto& [value, expected] : table)
    {
        // Without this, the letters of earlier rows would pile up, and row 1 would read "EFAE"
        // instead of "E".
        served.clear();
        analytics->LogEvent("fullads_show", AnalyticParams{{"ClickType", "Intertitial"}},
                            static_cast<ANALYTIC_MODULE>(value));
        EXPECT_EQ(SinkOrder(served), expected) << "module " << value;
    }
}

TEST_F(AnalyticServiceTest, PrintsTheBannerAndEveryParameterBetweenStarLines)
{
    analytics->LogEvent("videoads_show", AnalyticParams{{"reward", "Continue"}, {"ClickType", "RewardAds"}},
                        ANALYTIC_MODULE::ALL_EXCLUDE_APPSFLYER);
    // An event without parameters prints its banner alone, with no star lines, so the expected
    // list ends right after it.
    analytics->LogEvent("fullads_click", std::nullopt, ANALYTIC_MODULE::ALL_EXCLUDE_APPSFLYER);
    const std::string stars(72, '*');
    const std::vector<std::string> expected = {
        "==========EVENT NAME: videoads_show=========", stars, "PARA NAME: reward - PARA VALUE: Continue",
        "PARA NAME: ClickType - PARA VALUE: RewardAds", stars, "==========EVENT NAME: fullads_click========="};
    EXPECT_EQ(LogTexts(), expected);
}

TEST_F(AnalyticServiceTest, SwitchesSilenceThePrintOrTheWholeEvent)
{
    analytics->isShowDebugLog = false;
    analytics->LogEvent("fullads_enter");
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Names(Sink::Engine), std::vector<std::string>{"fullads_enter"});

    analytics->isEnableAnalytics = false;
    // Printing is switched on again so that the empty log can only come from isEnableAnalytics,
    // which stops both the print and the sinks.
    analytics->isShowDebugLog = true;
    analytics->LogEvent("fullads_click");
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Names(Sink::Engine), std::vector<std::string>{"fullads_enter"});
}

TEST_F(AnalyticServiceTest, EachSinkGetsTheValuesInItsOwnKindsAndOrder)
{
    // The C++ type of each value matters here: 5 is a 32-bit int and 7 a 64-bit one, and the SDK
    // sink treats them differently. 2.5 and 0.25 are exact in binary, so their text has no
    // rounding digits.
    const AnalyticParams params = {{"count", 5},   {"total", std::int64_t{7}},   {"ratio", 2.5f}, {"exact", 0.25},
                                   {"flag", true}, {"Click Type", "Intertitial"}};
    analytics->LogEvent("my event-name", params, ANALYTIC_MODULE::ALL);

    const auto engineLine = Lines(Sink::Engine).at(0);
    EXPECT_EQ(engineLine["sink"], "E");
    EXPECT_EQ(engineLine["name"], "my event-name");
    // Comparing the dumped text checks the order of the parameters and the quotes around values,
    // not just that the keys are present.
    EXPECT_EQ(engineLine["params"].dump(),
              R"({"count":5,"total":7,"ratio":2.5,"exact":0.25,"flag":true,"Click Type":"Intertitial"})");

    // The analytics SDK: names with '_' for spaces and hyphens; only 64-bit integers and floating point
    // stay numbers, so the 32-bit 5 arrives as the text "5".
    const auto sdkLine = Lines(Sink::Sdk).at(0);
    EXPECT_EQ(sdkLine["sink"], "F");
    EXPECT_EQ(sdkLine["name"], "my_event_name");
    EXPECT_EQ(sdkLine["params"].dump(),
              R"({"count":"5","total":7,"ratio":2.5,"exact":0.25,"flag":"True","Click_Type":"Intertitial"})");

    // Attribution takes names unchanged but turns each value into text, so even the 64-bit 7
    // arrives as "7" and true as "True".
    const auto attributionLine = Lines(Sink::Attribution).at(0);
    EXPECT_EQ(attributionLine["sink"], "A");
    EXPECT_EQ(attributionLine["name"], "my event-name");
    EXPECT_EQ(attributionLine["params"].dump(),
              R"({"count":"5","total":"7","ratio":"2.5","exact":"0.25","flag":"True","Click Type":"Intertitial"})");
    EXPECT_EQ(analytics->paraConvert.size(), params.size());
    EXPECT_TRUE(engineLine["time"].get<std::string>().ends_with("Z"));
}

// Attribution alone gets a filler pair when an event has no parameters; the other two sinks record
// an empty object.
TEST_F(AnalyticServiceTest, AnEventWithoutParametersReachesAttributionWithTheTestPair)
{
    analytics->LogEvent(AnalyticsEventConst::fullads_request);
    EXPECT_EQ(Lines(Sink::Attribution).at(0)["params"].dump(), R"({"test":"test"})");
    EXPECT_EQ(Lines(Sink::Sdk).at(0)["params"].dump(), "{}");
    EXPECT_EQ(Lines(Sink::Engine).at(0)["params"].dump(), "{}");
}

TEST_F(AnalyticServiceTest, SinksThatAreNotReadySkipTheEventWithoutKeepingIt)
{
    // Only the SDK and attribution have a ready flag, so the engine sink records this first event
    // anyway. Once the flags are back on, the skipped event must not turn up late, which is why
    // the other two lists hold just the second name.
    FirebaseManager::Instance()->isFirebaseAnalyticInitSuccess = false;
    analytics->SetIsInitAppFlyerSuccess(false);
    analytics->LogEvent("fullads_enter");
    FirebaseManager::Instance()->isFirebaseAnalyticInitSuccess = true;
    analytics->SetIsInitAppFlyerSuccess(true);
    analytics->LogEvent("fullads_click");
    EXPECT_EQ(Names(Sink::Engine), (std::vector<std::string>{"fullads_enter", "fullads_click"}));
    EXPECT_EQ(Names(Sink::Sdk), std::vector<std::string>{"fullads_click"});
    EXPECT_EQ(Names(Sink::Attribution), std::vector<std::string>{"fullads_click"});
}

TEST_F(AnalyticServiceTest, AFailingSdkCallIsLoggedAndTheOtherSinksStillGetTheEvent)
{
    // The analytics SDK refuses a name that starts with a digit; the attribution SDK one without a name.
    analytics->LogEvent("9 lives", AnalyticParams{{"reward", "Ruby"}});
    // The engine sink accepts the empty name as well, so its list has two entries while
    // attribution keeps only "9 lives".
    analytics->LogEvent("");
    EXPECT_EQ(Names(Sink::Engine), (std::vector<std::string>{"9 lives", ""}));
    EXPECT_TRUE(Names(Sink::Sdk).empty());
    EXPECT_EQ(Names(Sink::Attribution), std::vector<std::string>{"9 lives"});
    // The message quotes "9_lives" because spaces are replaced before the SDK checks the name.
    EXPECT_EQ(CountContaining("Firebase LogEvent Exception:Event name \"9_lives\""), 1);
    EXPECT_EQ(CountContaining("AF TrackRichEvent messageError: "), 1);
}

TEST_F(AnalyticServiceTest, TheDispatcherAndItsAttributionSwitchOutliveASceneLoad)
{
    engine::SceneManager::RegisterScene("AnalyticsNext", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("AnalyticsNext");
    Frames(2);
    ASSERT_TRUE(AnalyticService::IsInstanceValid());
    EXPECT_EQ(AnalyticService::Instance(), analytics);
    // A newly made dispatcher has this switch off, as the attribution start test shows, so finding
    // it on proves that the state was kept along with the object.
    EXPECT_TRUE(analytics->IsInitAppFlyerSuccess());
}

TEST(FirebaseManagerNames, SpacesAndHyphensBecomeUnderscores)
{
    // Characters are replaced one for one: the two spaces before the x become two underscores, not
    // one.
    EXPECT_EQ(FirebaseManager::ValidateFirebaseName("fullads show-now  x"), "fullads_show_now__x");
    EXPECT_EQ(FirebaseManager::ValidateFirebaseName("already_fine"), "already_fine");
    EXPECT_EQ(FirebaseManager::ValidateFirebaseName(""), "");
}

// Uses the plain services fixture, because AnalyticServiceTest sets the attribution flag by hand
// and would hide whether Init does it.
TEST_F(ServicesTest, AttributionStartsWithTheSettingsKeyAndOpensTheSession)
{
    auto* manager = GameInitialManager::Instance();
    // The settings are filled in directly instead of being read from a file. The optional needs a
    // value before the key can be set through it.
    manager->initSettingData = Nuvari::Utils::InitialSettingData{};
    manager->initSettingData->appsflyer_dev_key = "AF-SECRET-KEY-1234";
    auto* service = engine::GameObject::Create("AppsFlyerService")->AddComponent<AppsFlyerService>();
    ASSERT_EQ(AppsFlyerService::Instance(), service);
    // Adding the component is not enough to open the attribution sink; the flag stays off until
    // Init runs.
    EXPECT_FALSE(AnalyticService::Instance()->IsInitAppFlyerSuccess());

    service->Init();
    EXPECT_TRUE(AnalyticService::Instance()->IsInitAppFlyerSuccess());
    EXPECT_TRUE(sdk::AppsFlyer::IsStarted());
    EXPECT_TRUE(Logged("Appsflyer Init:", engine::LogLevel::Info));
    // Init itself produces two events, the launch and then the session, and the session count
    // travels as the text "1".
    EXPECT_EQ(Names(Sink::Attribution), (std::vector<std::string>{"af_app_launch", "af_open_session"}));
    EXPECT_EQ(Lines(Sink::Attribution).at(1)["params"].dump(), R"({"af_count":"1"})");
}
