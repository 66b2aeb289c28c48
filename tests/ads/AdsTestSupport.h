#pragma once

#include "ads/AdHelper.h"
#include "ads/AdTrace.h"
#include "ads/AdsIronSource.h"
#include "ads/network/LocalAdNetwork.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"
#include "services/UserPropertiesTracker.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// A headless engine on 0.05 s frames over a fresh data folder and settings store, with the platform log,
/// the analytics events it prints and the advertising trace collected, each stamped with the game time.
/// The mediation (`AdHelper`) and the user-properties tracker exist; the mediation's provider is the ad
/// network adapter over the local network, which runs with the defaults unless a test configures it.
class AdsTest : public ::testing::Test
{
public:
    static constexpr double STEP = 0.05;
    static constexpr const char* KEY = "app-key-7Hq2";

    struct Line
    {
        double time;
        engine::LogLevel level;
        std::string text;
    };
    struct Step
    {
        double time;
        std::string kind;
        std::string step;
    };

    AdsTest() : backend({.fixedStep = STEP})
    {
        engine::DataFolder::Set(temp / "data");
        engine::PlayerPrefs::Open(engine::DataFolder::Get());
        PlatformLog::SetEchoToStandardError(false);
        PlatformLog::SetSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard guard(m_lock);
            m_log.push_back({engine::Time::time(), level, std::string(text)});
        });
        AdTrace::SetWriter([this](std::string_view kind, std::string_view step) {
            m_steps.push_back({engine::Time::time(), std::string(kind), std::string(step)});
        });
        Development::SetActiveLog(true);
        m_engine = std::make_unique<engine::Engine>(backend);
        if (auto started = m_engine->Start(); !started) ADD_FAILURE() << started.ErrorText();
        engine::GameObject::Create("UserPropertiesTracker")->AddComponent<UserPropertiesTracker>();
        Nuvari::Utils::AdHelper::SetProviderFactory(LocalNetworkProvider);
        helper = engine::GameObject::Create("AdHelper")->AddComponent<Nuvari::Utils::AdHelper>();
    }
    // The engine goes first, while the log and the trace it writes into are there; the guard then
    // restores the process's state.
    ~AdsTest() override { m_engine.reset(); }

    void Configure(const std::string& text)
    {
        const auto config = AdNetworkConfig::Parse(text);
        ASSERT_TRUE(config) << config.ErrorText();
        LocalAdNetwork::Configure(*config);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) m_engine->RunFrame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / STEP))); }
    double Now() const { return engine::Time::time(); }

    /// Initialises the mediation with the key and lets the network start: interstitial loaded, rewarded
    /// video available (both after the default one-second latency).
    void StartAds(double settle = 4.0)
    {
        helper->Initialize(KEY, nullptr);
        Seconds(settle);
        ClearRecords();
    }

    static LocalAdNetwork& Network() { return *LocalAdNetwork::Instance(); }

    static std::unique_ptr<Nuvari::Utils::AdsProvider> LocalNetworkProvider(const std::string& name)
    {
        using Nuvari::Utils::AdsIronSource;
        if (name != AdsIronSource::NAME) return nullptr;
        return std::make_unique<AdsIronSource>(*LocalAdNetwork::Instance(), AdsIronSource::StartUpSettings());
    }

    /// The analytics events in the order they were sent: "name" or "name{Key=Value,Key=Value}".
    std::vector<std::string> Events() const
    {
        std::vector<std::string> events;
        for (const auto& [time, text] : EventLines()) events.push_back(text);
        return events;
    }
    /// The game times at which event `name` (with its parameters as Events() writes them) was sent.
    std::vector<double> EventTimes(const std::string& event) const
    {
        std::vector<double> times;
        for (const auto& [time, text] : EventLines())
            if (text == event) times.push_back(time);
        return times;
    }
    int CountEvent(const std::string& event) const { return static_cast<int>(EventTimes(event).size()); }

    /// The log lines that start with prefix, in order (the analytics printout left out).
    std::vector<std::string> LogLines(const std::string& prefix = "Ads - ") const
    {
        std::vector<std::string> lines;
        std::lock_guard guard(m_lock);
        for (const Line& line : m_log)
            if (line.text.rfind(prefix, 0) == 0) lines.push_back(line.text);
        return lines;
    }
    bool Logged(const std::string& text) const
    {
        std::lock_guard guard(m_lock);
        for (const Line& line : m_log)
            if (line.text == text) return true;
        return false;
    }
    bool AnyLogContains(const std::string& text) const
    {
        std::lock_guard guard(m_lock);
        for (const Line& line : m_log)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
    /// The trace's steps of one kind, as "step" texts, and the times of one step.
    std::vector<std::string> Steps(const std::string& kind) const
    {
        std::vector<std::string> steps;
        for (const Step& step : m_steps)
            if (step.kind == kind) steps.push_back(step.step);
        return steps;
    }
    std::vector<double> StepTimes(const std::string& kind, const std::string& name) const
    {
        std::vector<double> times;
        for (const Step& step : m_steps)
            if (step.kind == kind && step.step == name) times.push_back(step.time);
        return times;
    }
    void ClearRecords()
    {
        std::lock_guard guard(m_lock);
        m_log.clear();
        m_steps.clear();
    }
    static int Counter(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }

    TempFolder temp;
    ProcessStateGuard state;
    engine::HeadlessBackend backend;
    Nuvari::Utils::AdHelper* helper = nullptr;

private:
    /// Rebuilds the events from the analytics dispatcher's printout: a banner line per event, then its
    /// parameters between two star lines.
    std::vector<std::pair<double, std::string>> EventLines() const
    {
        static const std::string head = "==========EVENT NAME: ";
        static const std::string para = "PARA NAME: ";
        static const std::string value = " - PARA VALUE: ";
        std::vector<std::pair<double, std::string>> events;
        std::lock_guard guard(m_lock);
        for (const Line& line : m_log)
        {
            const std::string& text = line.text;
            if (text.rfind(head, 0) == 0)
                events.emplace_back(line.time, text.substr(head.size(), text.size() - head.size() - 9));
            else if (text.rfind(para, 0) == 0 && !events.empty())
            {
                std::string& last = events.back().second;
                const std::size_t at = text.find(value);
                const std::string pair =
                    text.substr(para.size(), at - para.size()) + "=" + text.substr(at + value.size());
                if (last.back() == '}')
                    last.insert(last.size() - 1, "," + pair);
                else
                    last += "{" + pair + "}";
            }
        }
        return events;
    }

    std::unique_ptr<engine::Engine> m_engine;
    mutable std::mutex m_lock;
    std::vector<Line> m_log;
    std::vector<Step> m_steps;
};
