#pragma once

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequest.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"
#include "services/GameInitialManager.h"
#include "services/ServicesProcessState.h"
#include "services/sdk/AnalyticsCollector.h"
#include "services/sdk/AnalyticsLog.h"
#include "services/sdk/AppsFlyer.h"
#include "services/sdk/FirebaseAnalytics.h"
#include "services/sdk/Messaging.h"
#include "services/sdk/RemoteConfig.h"
#include "services/sdk/SdkWorker.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

/// A headless engine (0.1 s frames unless told) over a fresh data folder and settings store, with the
/// platform log captured. The engine goes first at the end, so what the services write when the app
/// quits still lands in this test's folder.
class ServicesTest : public ::testing::Test
{
public:
    explicit ServicesTest(double fixedStep = 0.1) : backend({.fixedStep = fixedStep})
    {
        engine::DataFolder::Set(temp / "data");
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        PlatformLog::SetEchoToStandardError(false);
        PlatformLog::SetSink([this](engine::LogLevel level, std::string_view line) {
            std::lock_guard guard(m_logLock);
            m_log.emplace_back(level, std::string(line));
        });
        StartEngine();
    }
    ~ServicesTest() override
    {
        // Answers still on their way run now, while this test's objects are there to take them.
        for (int i = 0; i < 3; ++i)
        {
            sdk::SdkWorker::WaitIdle(std::chrono::seconds(10));
            m_engine->RunFrame();
        }
        // The guard then puts the local SDK layers back, as every other module's state: they are process-wide,
        // as the outside SDKs are.
        m_engine.reset();
    }

    void StartEngine()
    {
        m_engine = std::make_unique<engine::Engine>(backend);
        if (auto started = m_engine->Start(); !started) ADD_FAILURE() << started.ErrorText();
    }
    /// Ends the process as far as the services can tell: the engine quits and its objects go, the store
    /// is closed; then a new engine starts on the same folder.
    void Restart()
    {
        for (int i = 0; i < 3; ++i)
        {
            sdk::SdkWorker::WaitIdle(std::chrono::seconds(10));
            m_engine->RunFrame();
        }
        m_engine.reset();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        sdk::AppsFlyer::Reset();
        StartEngine();
    }
    /// The app goes to the background (true) or comes back, in the next frame.
    void InjectPause(bool paused)
    {
        engine::ScriptedEvent event;
        event.kind = engine::ScriptedEvent::Kind::Pause;
        event.focused = paused;
        backend.Inject(event);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) m_engine->RunFrame();
    }
    /// Runs frames until done() holds (at most maxFrames), letting the SDK worker and the web worker
    /// finish their answers between frames; true when done() held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 200)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (done()) return true;
            sdk::SdkWorker::WaitIdle(std::chrono::seconds(10));
            // A transfer held back by a test server must not hold up the frames: wait a little at a time.
            if (engine::WebRequest::RunningTransfers() > 0)
                engine::WebRequest::WaitForWorker(std::chrono::milliseconds(50));
            m_engine->RunFrame();
        }
        return done();
    }
    bool LoggedText(const std::string& text) const
    {
        for (const auto& [level, line] : Log())
            if (line == text) return true;
        return false;
    }
    /// Where text first stands in the log, or -1.
    int IndexOf(const std::string& text) const
    {
        const auto texts = LogTexts();
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == text) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> Log() const
    {
        std::lock_guard guard(m_logLock);
        return m_log;
    }
    std::vector<std::string> LogTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& [level, text] : Log()) texts.push_back(text);
        return texts;
    }
    bool Logged(const std::string& text, engine::LogLevel level) const
    {
        for (const auto& [l, t] : Log())
            if (l == level && t == text) return true;
        return false;
    }
    int CountContaining(const std::string& text) const
    {
        int n = 0;
        for (const auto& [level, line] : Log()) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    void ClearLog()
    {
        std::lock_guard guard(m_logLock);
        m_log.clear();
    }

    /// The lines of one analytics log, each parsed (a line that is not JSON fails the test).
    static std::vector<nlohmann::ordered_json> Lines(sdk::Sink sink, const std::string& suffix = "")
    {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(sdk::AnalyticsLog::PathOf(sink) + suffix);
        for (std::string line; std::getline(in, line);)
        {
            auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
            EXPECT_FALSE(parsed.is_discarded()) << line;
            lines.push_back(std::move(parsed));
        }
        return lines;
    }
    /// The event names of one analytics log, in order.
    static std::vector<std::string> Names(sdk::Sink sink)
    {
        std::vector<std::string> names;
        for (const auto& line : Lines(sink))
            if (line.contains("name")) names.push_back(line["name"]);
        return names;
    }

    // The folder comes first: the store and the logs write into it.
    TempFolder temp;

private:
    // The captured log outlives the engine and the guard, which restores the process's state last.
    mutable std::mutex m_logLock;
    std::vector<std::pair<engine::LogLevel, std::string>> m_log;
    ProcessStateGuard m_state;

public:
    engine::HeadlessBackend backend;

private:
    std::unique_ptr<engine::Engine> m_engine;
};
