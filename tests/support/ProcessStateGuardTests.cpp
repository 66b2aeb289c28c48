/*
 * Checks that a guard undoes changes to several modules' process state, and that modules restore
 * from the top of the module order down. One test runs a table of change-and-probe pairs inside a
 * guard and probes again once it has gone. The other uses two extra parts that log their module's
 * name as they restore. Those parts are added before the tests start and stay, so they take part
 * in both tests.
 */
#include "ads/AdTrace.h"
#include "ads/network/LocalAdNetwork.h"
#include "chart/ChartProcessState.h"
#include "engine/storage/DataFolder.h"
#include "foundation/Singleton.h"
#include "game/RunTrace.h"
#include "services/sdk/AppsFlyer.h"
#include "tests/support/ProcessStateGuard.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// A type of this test's own, so its singleton shares no instance with real code.
struct Probe
{
    int value = 0;
};

std::vector<std::string>& Restored()
{
    // Built on first use and shared by all guards here, so names pile up until a test clears them.
    static std::vector<std::string> restored;
    return restored;
}

const bool TOP = ProcessStateGuard::AddPart("screens", [] { return [] { Restored().push_back("screens"); }; });
const bool BOTTOM = ProcessStateGuard::AddPart("chart", [] { return [] { Restored().push_back("chart"); }; });
} // namespace

TEST(ProcessStateGuard, PutsBackWhatEachModuleKeepsForTheProcess)
{
    struct Case
    {
        const char* module;
        std::function<void()> change;
        std::function<bool()> changed;
    };
    // The trace writer holds a reference to this counter, so it is declared before the guards and
    // outlives them.
    int traced = 0;
    const std::vector<Case> cases = {
        {"chart", [] { Nuvari::ChartLog::SetWarningSink([](std::string_view) {}); },
         [] { return static_cast<bool>(chart::ModuleState().warningSink); }},
        {"engine", [] { engine::DataFolder::Set("/nonexistent/guard-test"); },
         [] { return engine::DataFolder::IsChosen(); }},
        {"foundation", [] { Nuvari::Utils::Singleton<Probe>::Instance().value = 5; },
         [] { return Nuvari::Utils::Singleton<Probe>::Instance().value == 5; }},
        {"game", [] { RunTrace::SetObserver([](const std::string&) {}); }, [] { return RunTrace::IsOn(); }},
        {"services", [] { sdk::AppsFlyer::StartSdk(); }, [] { return sdk::AppsFlyer::IsStarted(); }},
        {"ads", [&traced] { AdTrace::SetWriter([&traced](std::string_view, std::string_view) { ++traced; }); },
         [&traced] {
             // A rising count shows that the writer still receives steps; comparing with `before`
             // keeps earlier calls out of it.
             const int before = traced;
             AdTrace::Step("guard", "test");
             return traced > before;
         }},
        {"ads/network",
         [] {
             const auto set = LocalAdNetwork::SetCommandLine("video=7");
             EXPECT_TRUE(set) << set.ErrorText();
         },
         [] {
             LocalAdNetwork::ApplyStartUpSettings("");
             return LocalAdNetwork::Config().video == 7.0;
         }},
    };
    // The probes after the inner block call into the modules again, so this guard restores once
    // more after them.
    const ProcessStateGuard outer;
    {
        const ProcessStateGuard guard;
        for (const Case& c : cases)
        {
            c.change();
            EXPECT_TRUE(c.changed()) << c.module << ": the change did not take";
        }
    }
    for (const Case& c : cases) EXPECT_FALSE(c.changed()) << c.module << ": still as the test left it";
}

TEST(ProcessStateGuard, RestoresTheTopModuleFirst)
{
    {
        const ProcessStateGuard guard;
        // Drops names logged by earlier guards, leaving just what this guard adds as it goes.
        Restored().clear();
    }
    EXPECT_EQ(Restored(), (std::vector<std::string>{"screens", "chart"}));
}
