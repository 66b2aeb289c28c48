/*
 * Fetches remote configuration from files and a local HTTP server and checks the values served,
 * the log lines and their order. StartWith writes settings that name the document's address,
 * creates the start-up object and returns the manager; the tests then run frames until an awaited
 * line appears, since fetches are answered later. One fixture runs frames of 0.1 s, the other of 5
 * ms for what happens before the log switch. The SDK's state outlives a start-up object, so a test
 * with several starts resets it between them.
 */
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "services/FirebaseManager.h"
#include "services/GameInitialManager.h"
#include "services/StartupServices.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/services/ServicesTestSupport.h"

#include <atomic>
#include <optional>

using engine::LogLevel;

namespace
{
// The line lists nuvari_test_value, the number of games between advertisements, the delay between
// them and a key absent from the documents. With nothing fetched, these are their defaults.
const std::string DEFAULTS = "Get Remote Config ==>default value,1,2,not setup variable";
// One line of the SDK's, too long for one source line.
const std::string FETCH_COMPLETED =
    "Firebase RemoteConfig Fetch completed successfully!, Developer to do with Firebase Remote Config Here";

class RemoteConfigTest : public ServicesTest
{
protected:
    explicit RemoteConfigTest(double fixedStep = 0.1) : ServicesTest(fixedStep) {}

    /// Starts the services with the remote document at address (a path beside the settings when relative).
    FirebaseManager* StartWith(const std::string& address)
    {
        const std::string settings = temp / "BuildSetting.json";
        // The address goes into the JSON unescaped, so it must not contain quotes or backslashes.
        std::ofstream(settings) << R"({"remote_config_url":")" + address + R"("})";
        StartupServices::Create(settings);
        return FirebaseManager::Instance();
    }
    // Written beside the settings file, so the relative address "RemoteConfig.json" leads to it.
    void WriteDocument(const std::string& text) { std::ofstream(temp / "RemoteConfig.json") << text; }
    bool WaitForLine(const std::string& text)
    {
        // Gives false when the line has not come within RunUntil's default allowance; callers
        // assert on it, because their later checks depend on the line.
        return RunUntil([&] { return LoggedText(text); });
    }
};

/// Frames of 5 ms, so that a fetch answer arrives well within the tenth of a second before the log switch.
class EarlyRemoteConfigTest : public RemoteConfigTest
{
protected:
    // Twenty such frames fit into the tenth of a second, where the other fixture has a single one.
    EarlyRemoteConfigTest() : RemoteConfigTest(0.005) {}
};
} // namespace

TEST_F(RemoteConfigTest, AFetchedValueTakesThePlaceOfItsDefault)
{
    // 4294967301 is 2^32 + 5, so cutting it to 32 bits leaves 5.
    WriteDocument(R"({"parameters":{"nuvari_test_value":"from the document",
        "default_max_games_between_interstitial_ads":4294967301,"delay_in_seconds_between_interstitial_ads":2.5}})");
    FirebaseManager* firebase = StartWith("RemoteConfig.json");
    ASSERT_TRUE(WaitForLine("Get Remote Config ==>from the document,5,2.5,not setup variable"));
    // The integer is cut to 32 bits; the key the document lacks keeps its default.
    EXPECT_EQ(firebase->GetIntValueRemoteConfig("default_max_games_between_interstitial_ads"), 5);
    EXPECT_FLOAT_EQ(firebase->GetFloatValueRemoteConfig("delay_in_seconds_between_interstitial_ads"), 2.5f);
    EXPECT_EQ(firebase->GetStringValueRemoteConfig("variable_not_setup_in_remote_config"), "not setup variable");
    // Text that is no truth value reads as false and does not fail.
    EXPECT_FALSE(firebase->GetBoolValueRemoteConfig("nuvari_test_value"));

    // The start-up lines, in the order the SDK start and the answers give them.
    const std::vector<std::string> order = {"Nuvari InitializeFirebase",
                                            "Firebase Messaging Initialized",
                                            "RemoteConfig Fetching data...",
                                            "RemoteConfig configured and ready!",
                                            "GameInitialManager->SetDefaultValueForRemoteConfig",
                                            FETCH_COMPLETED,
                                            "GameInitialManager->OnRemoteConfigFetchComplete:True"};
    // Starting at -1 lets the first line stand at index 0; each line must then come strictly after
    // the one before it.
    int last = -1;
    for (const std::string& line : order)
    {
        const int at = IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = at;
    }
    // The text stops after the first digits of the year, so the match does not depend on the day
    // of the run.
    EXPECT_EQ(CountContaining("RemoteConfig Remote data loaded and ready (last fetch time 20"), 1);
    EXPECT_TRUE(Logged("GameInitialManager->OnRemoteConfigFetchComplete:True", LogLevel::Warning));
    EXPECT_TRUE(firebase->isFirebaseAnalyticInitSuccess);
    EXPECT_TRUE(sdk::Messaging::IsSubscribed("TestTopic"));
    EXPECT_TRUE(sdk::RemoteConfig::IsDeveloperMode());
}

TEST_F(RemoteConfigTest, AnAddressWithAnUpperCaseSchemeIsFetched)
{
    WriteDocument(R"({"parameters":{"nuvari_test_value":"upper case"}})");
    const std::string address = engine::WebRequest::FileUrl(temp / "RemoteConfig.json");
    // Only the scheme changes case; the path is kept, as file names may be case sensitive.
    StartWith("FILE://" + address.substr(std::string("file://").size()));
    ASSERT_TRUE(WaitForLine("Get Remote Config ==>upper case,1,2,not setup variable"));
    EXPECT_FALSE(LoggedText("remote_config_url must be"));
}

TEST_F(RemoteConfigTest, EachFetchOutcomeLogsItsLineAndReportsCompletion)
{
    struct Case
    {
        std::optional<std::string> document; // none: no document at the address
        std::vector<std::string> lines;
    };
    const std::string limit = std::to_string(sdk::RemoteConfig::MAX_DOCUMENT_BYTES);
    // False is reported where no document could be taken: none there, or one too large. A
    // throttled or unreadable document reports True, yet changes no value, as each case waits for
    // the line of defaults.
    const std::vector<Case> cases = {
        {std::nullopt,
         {"RemoteConfig Fetch encountered an error.", "Firebase RemoteConfig Fetch Error",
          "GameInitialManager->OnRemoteConfigFetchComplete:False"}},
        {R"({"throttled_until":"2099-01-02T03:04:05Z","parameters":{"nuvari_test_value":"x"}})",
         {"RemoteConfig Fetch throttled until 2099-01-02T03:04:05Z",
          "GameInitialManager->OnRemoteConfigFetchComplete:True"}},
        {"this is no document",
         {"RemoteConfig Fetch failed for unknown reason", "GameInitialManager->OnRemoteConfigFetchComplete:True"}},
        // Refused, with its reason, whatever it would have held.
        {R"({"parameters":{"nuvari_test_value":")" + std::string(sdk::RemoteConfig::MAX_DOCUMENT_BYTES, 'x') + "\"}}",
         {"RemoteConfig Fetch encountered an error.", "was not taken: Response larger than the limit of " + limit,
          "GameInitialManager->OnRemoteConfigFetchComplete:False"}},
    };
    for (const Case& c : cases)
    {
        // Removes the document of the case before, so that a case without one really finds nothing
        // at the address.
        std::filesystem::remove(temp / "RemoteConfig.json");
        if (c.document) WriteDocument(*c.document);
        StartWith("RemoteConfig.json");
        // The failure text is cut to 80 characters, because one of the documents is larger than
        // the size limit.
        ASSERT_TRUE(WaitForLine(DEFAULTS)) << c.document.value_or("no document").substr(0, 80);
        for (const std::string& line : c.lines) EXPECT_GT(CountContaining(line), 0) << line;
        EXPECT_EQ(CountContaining("RemoteConfig Remote data loaded"), 0);
        Restart();
        // Fetched state and log are cleared with the restart; otherwise the last case's line of
        // defaults would satisfy the next wait at once.
        services::ResetProcessState();
        ClearLog();
    }
}

TEST_F(EarlyRemoteConfigTest, AFetchFailingBeforeTheLogSwitchKeepsItsErrorLineOffWhenTheSettingsTurnTheLogOff)
{
    // Nothing has asked for the start-up manager by Instance(): the one in the scene answers all the same.
    const std::string settings = temp / "BuildSetting.json";
    // Nothing is written at absent.json, so the fetch fails quickly, while the settings already
    // ask for the log to be off.
    std::ofstream(settings) << R"({"enable_log_analytics":false,"remote_config_url":"absent.json"})";
    StartupServices::Create(settings);
    ASSERT_TRUE(WaitForLine("GameInitialManager->OnRemoteConfigFetchComplete:False"));
    // Guards the test's own premise: a failure arriving after the delay would find the log
    // switched off already and prove nothing.
    EXPECT_LT(engine::Time::time(), GameInitialManager::SERVICE_DELAY_SECONDS) << "within the first tenth";
    // The SDK's own error line still appears, as the general switch has not been thrown yet; only
    // the manager's line, which goes by the settings, is held back.
    EXPECT_TRUE(LoggedText("RemoteConfig Fetch encountered an error."));
    EXPECT_FALSE(GameInitialManager::IsCanShowLog());
    EXPECT_FALSE(LoggedText("Firebase RemoteConfig Fetch Error"));
}

TEST_F(RemoteConfigTest, FetchedValuesServeUntilTheyExpire)
{
    WriteDocument(R"({"parameters":{"nuvari_test_value":"first"}})");
    auto now = std::chrono::system_clock::now();
    // The clock reads the local variable by reference, so adding hours to now moves the SDK's time
    // without waiting.
    sdk::RemoteConfig::SetClock([&] { return now; });
    FirebaseManager* firebase = StartWith("RemoteConfig.json");
    ASSERT_TRUE(WaitForLine("Get Remote Config ==>first,1,2,not setup variable"));

    WriteDocument(R"({"parameters":{"nuvari_test_value":"second"}})");
    // Cleared so that the wait below can only be met by the coming fetch, not by the completion
    // line of the first.
    ClearLog();
    // Eleven hours is inside the twelve a fetched value may serve: the fetch completes, but the
    // value stays "first" though the document has changed.
    now += std::chrono::hours(11);
    firebase->FetchRemoteDataData(false);
    ASSERT_TRUE(WaitForLine("GameInitialManager->OnRemoteConfigFetchComplete:True"));
    EXPECT_EQ(firebase->GetStringValueRemoteConfig("nuvari_test_value"), "first");

    ClearLog();
    now += std::chrono::hours(2); // 13 hours after the fetch: older than the 12 hours it may serve
    firebase->FetchRemoteDataData(false);
    ASSERT_TRUE(WaitForLine("Get Remote Config ==>second,1,2,not setup variable"));
}

TEST_F(RemoteConfigTest, AFetchAnsweredWhileALaterOneIsOnItsWayIsPendingAndAFetchCalledOffIsCancelled)
{
    LocalHttpServer server;
    // Atomic because the handler counts on the server's threads.
    std::atomic<int> requests{0};
    server.Routes().Get("/config", [&](const httplib::Request&, httplib::Response& response) {
        // The first request sees 0 and is answered at once; later ones wait here until the test
        // opens the gate.
        if (requests++ > 0) server.HoldBack().Wait();
        response.set_content(R"({"parameters":{"nuvari_test_value":"served"}})", "application/json");
    });
    server.Start();
    FirebaseManager* firebase = StartWith(server.Url("/config"));
    // With no time to serve, the values of the first fetch cannot answer the second, which has to
    // go to the server.
    firebase->remoteConfigFetchTimeExpire = 0.0f;
    ASSERT_TRUE(WaitForLine("RemoteConfig Fetching data..."));
    firebase->FetchRemoteDataData(false); // the second request is held back
    // This line comes from the first fetch: its answer arrives while the second is still open.
    ASSERT_TRUE(WaitForLine("RemoteConfig Latest Fetch call still pending."));
    // Makes sure that the second request has reached the server, so that the cancel below meets a
    // fetch really under way.
    ASSERT_TRUE(server.HoldBack().WaitReached(std::chrono::seconds(10)));

    sdk::RemoteConfig::CancelFetches();
    ASSERT_TRUE(WaitForLine("GameInitialManager->OnRemoteConfigFetchComplete:False"));
    EXPECT_TRUE(LoggedText("RemoteConfig Fetch canceled."));
    // Lets the held handler return, so it is not left waiting when the server is torn down.
    server.HoldBack().Open();
}

TEST_F(RemoteConfigTest, AFailedDependencyCheckLeavesTheSdkOff)
{
    // A file where the analytics folder should be: the SDK cannot keep its data.
    std::filesystem::create_directories(engine::DataFolder::Get());
    std::ofstream(engine::DataFolder::Get() + "/analytics") << "in the way";
    WriteDocument(R"({"parameters":{"nuvari_test_value":"x"}})");
    FirebaseManager* firebase = StartWith("RemoteConfig.json");
    // The status begins as UnavailableOther, so any other value means that the check has answered.
    ASSERT_TRUE(RunUntil([&] { return firebase->dependencyStatus != sdk::DependencyStatus::UnavailableOther; }));
    // One more second of game time: enough for the delayed start-up routine to finish, and for a
    // fetch to show if one had been started.
    Frames(10);
    EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: UnavailablePermission", LogLevel::Error));
    EXPECT_FALSE(firebase->isFirebaseAnalyticInitSuccess);
    EXPECT_FALSE(LoggedText("RemoteConfig Fetching data..."));
    EXPECT_FALSE(LoggedText("GameInitialManager->SetDefaultValueForRemoteConfig"));
    // The rest of start-up goes on.
    EXPECT_TRUE(LoggedText("GameInitialManager->Finish Initilal all third party services"));
}
