/*
 * Checks when coroutines resume, how they wait for each other and what ends them. The fixture's
 * fixed step makes time predictable, and Note writes the frame number before each entry, so a log
 * line tells both what ran and when. A routine runs at once up to its first wait, then resumes in
 * later frames until it finishes, is stopped, throws or loses its owner. Many routines are lambdas
 * that capture local variables; such a lambda must stay alive as long as its routine may resume,
 * because the captures live in the lambda and not in the coroutine's frame.
 */
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestFixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace
{
/// A component that only hosts routines.
class Host : public Component
{
};

/// Counts its own destruction, to see that a stopped routine's frame (and its locals) really goes.
struct Guard
{
    // Points at a local of the test, so a routine holding a Guard has to end before the test
    // function does.
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

class Routines : public EngineTest
{
protected:
    // A tenth of a second per frame keeps times readable: frame N ends at N/10 s.
    Routines() : EngineTest({.fixedStep = 0.1}) {}

    Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

    std::vector<std::string> log;
    // Between frames the count is still that of the last frame run, so a routine started after
    // Frames(1) writes 1.
    void Note(std::string what) { log.push_back(std::to_string(Time::frameCount()) + " " + std::move(what)); }
};
} // namespace

TEST_F(Routines, RunAtOnceUntilTheFirstWaitThenResumeAfterUpdate)
{
    Host* host = MakeHost();
    auto routine = [this]() -> Coroutine {
        Note("begin");
        co_await NextFrame{};
        Note("next frame");
        co_await WaitForSeconds(0.25f); // waits from 0.2 s: due at 0.45 s, reached by frame 5
        Note("after 0.25 s");
        co_await WaitForSeconds(0.0f);
        Note("zero seconds is one frame");
    };
    Frames(1);
    // The first part of the routine runs inside this call, which is why "begin" carries frame 1.
    const CoroutineHandle handle = host->StartCoroutine(routine());
    EXPECT_TRUE(handle.IsRunning());
    Frames(5);
    EXPECT_EQ(log,
              (std::vector<std::string>{"1 begin", "2 next frame", "5 after 0.25 s", "6 zero seconds is one frame"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, ScaledWaitsStopWithTimeScaleAndRealtimeWaitsDoNot)
{
    Host* host = MakeHost();
    auto scaled = [this]() -> Coroutine {
        co_await WaitForSeconds(0.2f);
        Note("scaled");
    };
    auto realtime = [this]() -> Coroutine {
        co_await WaitForSecondsRealtime(0.2f);
        Note("realtime");
    };
    host->StartCoroutine(scaled());
    host->StartCoroutine(realtime());
    // Set before any frame has run, so the scaled wait makes no progress during the next five
    // frames. The realtime wait is due at 0.2 s, in frame 2.
    Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_EQ(log, std::vector<std::string>{"2 realtime"});
    Time::SetTimeScale(1.0f);
    // Frames 6 and 7 add the 0.2 s the scaled wait still needs in full.
    Frames(2);
    EXPECT_EQ(log.back(), "7 scaled");
}

TEST_F(Routines, WaitUntilNestedRoutinesAndAwaitedHandles)
{
    Host* host = MakeHost();
    bool ready = false;
    auto inner = [this]() -> Coroutine {
        Note("inner");
        co_await NextFrame{};
        Note("inner done");
    };
    auto outer = [&, this]() -> Coroutine {
        co_await WaitUntil([&] { return ready; });
        Note("ready");
        // The inner routine begins in the same frame, without a wait of its own, and the outer one
        // goes on in the frame in which the inner one ends.
        co_await inner();
        Note("after inner");
    };
    const CoroutineHandle waiter = host->StartCoroutine(outer());
    auto awaitWaiter = [&, this]() -> Coroutine {
        co_await waiter;
        Note("waiter finished");
    };
    host->StartCoroutine(awaitWaiter());
    Frames(2);
    EXPECT_TRUE(log.empty());
    ready = true;
    Frames(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"3 ready", "3 inner", "4 inner done", "4 after inner", "4 waiter finished"}));
}

TEST_F(Routines, AWaiterContinuesInTheFrameTheAwaitedRoutineEndsWhateverTheStartOrder)
{
    Host* host = MakeHost();
    // Captured by reference and assigned only after the waiter has been started, so the waiter
    // must not read it before its first wait is over.
    CoroutineHandle later;
    auto waiter = [&, this]() -> Coroutine {
        co_await NextFrame{}; // by now `later` has been started
        co_await later;
        Note("waiter");
    };
    auto worker = [this]() -> Coroutine {
        co_await WaitForSeconds(0.2f);
        Note("worker");
    };
    host->StartCoroutine(waiter()); // started first, so it comes first in every pass
    later = host->StartCoroutine(worker());
    Frames(3);
    // In frame 2 the waiter is looked at before the worker has finished, yet it still continues in
    // that frame and not in frame 3.
    EXPECT_EQ(log, (std::vector<std::string>{"2 worker", "2 waiter"}));
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame)
{
    class Late : public Component
    {
    public:
        std::vector<std::string>* out = nullptr;

    protected:
        void LateUpdate() override { out->push_back("late"); }
    };
    Late* late = GameObject::Create("late")->AddComponent<Late>();
    late->out = &log;
    Frames(1);
    log.clear();
    class Starter : public Component
    {
    public:
        std::vector<std::string>* out = nullptr;

    protected:
        void Update() override
        {
            // Without this a new routine would start in each frame and add further entries.
            if (m_started) return;
            m_started = true;
            // The list is passed as a parameter, which is copied into the coroutine's frame. The
            // lambda is a temporary that is gone after this statement, so a capture would dangle
            // when the routine resumes.
            StartCoroutine([](std::vector<std::string>* o) -> Coroutine {
                co_await WaitForEndOfFrame{};
                o->push_back("end of frame");
            }(out));
        }
        bool m_started = false;
    };
    GameObject::Create("starter")->AddComponent<Starter>()->out = &log;
    Frames(2); // the routine starts in the Update of the first of these frames
    // The first two entries belong to one frame: the routine started in Update, and its wait ended
    // after that frame's LateUpdate. The last entry is the second frame's LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end of frame", "late"}));
}

TEST_F(Routines, StoppingEndsTheRoutineAndFreesItsFrame)
{
    Host* host = MakeHost();
    int destroyed = 0;
    auto forever = [&]() -> Coroutine {
        Guard guard{&destroyed};
        for (;;) co_await NextFrame{};
    };
    const CoroutineHandle a = host->StartCoroutine(forever());
    const CoroutineHandle b = host->StartCoroutine(forever());
    const CoroutineHandle c = host->StartCoroutine(forever());
    Frames(1);
    host->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    // The frame and its locals go inside StopCoroutine, without waiting for another frame.
    EXPECT_EQ(destroyed, 1);
    host->StopCoroutine(a); // stopping twice does nothing
    Host* other = MakeHost("other");
    other->StopCoroutine(b); // only the owner can stop a routine
    EXPECT_TRUE(b.IsRunning());
    host->StopAllCoroutines();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(destroyed, 3);
}

TEST_F(Routines, DieWithTheirOwner)
{
    int destroyed = 0;
    auto forever = [&]() -> Coroutine {
        Guard guard{&destroyed};
        // The loop never ends by itself, so if the routine is gone after one frame, the case has
        // ended it.
        for (;;) co_await WaitForSeconds(1.0f);
    };
    struct Case
    {
        const char* what;
        std::function<void(Host&)> end;
    };
    const std::vector<Case> cases = {
        {"object deactivated", [](Host& h) { h.gameObject()->SetActive(false); }},
        {"parent deactivated", [](Host& h) { h.gameObject()->GetParent()->SetActive(false); }},
        {"object destroyed", [](Host& h) { Destroy(h.gameObject()); }},
        {"component destroyed", [](Host& h) { Destroy(&h); }},
    };
    for (const Case& c : cases)
    {
        destroyed = 0;
        GameObject* parent = GameObject::Create("parent");
        Host* host = GameObject::Create("host", parent)->AddComponent<Host>();
        const CoroutineHandle handle = host->StartCoroutine(forever());
        c.end(*host);
        // Destroy takes effect only when the frame ends, so the two destroying cases need this
        // frame before the check.
        Frames(1);
        EXPECT_FALSE(handle.IsRunning()) << c.what;
        EXPECT_EQ(destroyed, 1) << c.what;
        // Clears away what the case left behind, such as the deactivated objects, before the next
        // one begins.
        Destroy(parent);
        Frames(1);
    }
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutines)
{
    Host* host = MakeHost();
    // The lambda is a temporary, which is fine here because it captures nothing.
    const CoroutineHandle h = host->StartCoroutine([]() -> Coroutine {
        for (;;) co_await NextFrame{};
    }());
    host->SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(h.IsRunning());
}

TEST_F(Routines, DeactivationStopsARoutineBeforeItTouchesAnything)
{
    // A ball starts a zero-second timer to hide an effect, then deactivates itself in the same frame:
    // the timer dies with the ball and the effect stays on.
    GameObject* effect = GameObject::Create("effect");
    Host* ball = MakeHost("ball");
    ball->StartCoroutine([](GameObject* eff) -> Coroutine {
        // Even a wait of zero seconds suspends until a later frame, which leaves time for the
        // deactivation below to stop the routine.
        co_await WaitForSeconds(0.0f);
        eff->SetActive(false);
    }(effect));
    ball->gameObject()->SetActive(false);
    Frames(3);
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(Routines, StartOnAnInactiveObjectFailsWithAnError)
{
    Host* host = MakeHost();
    host->gameObject()->SetActive(false);
    bool ran = false;
    auto routine = [&]() -> Coroutine {
        ran = true;
        co_return;
    };
    // Calling the lambda only creates the coroutine. Its body would run inside StartCoroutine,
    // which refuses here, so the flag stays false.
    const CoroutineHandle h = host->StartCoroutine(routine());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(ran);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("inactive"), std::string::npos);
}

TEST_F(Routines, ARoutineCanStopItselfAndTheOthersOfItsOwner)
{
    Host* host = MakeHost();
    int destroyed = 0;
    auto forever = [&]() -> Coroutine {
        Guard guard{&destroyed};
        for (;;) co_await NextFrame{};
    };
    auto stopper = [&, host]() -> Coroutine {
        Guard guard{&destroyed};
        co_await NextFrame{};
        // Also stops the routine that makes the call. It cannot be torn down while it is running,
        // so it carries on to its next wait and ends there; the last note is never reached.
        host->StopAllCoroutines();
        Note("runs on until its next wait");
        co_await NextFrame{};
        Note("never");
    };
    const CoroutineHandle other = host->StartCoroutine(forever());
    const CoroutineHandle self = host->StartCoroutine(stopper());
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"1 runs on until its next wait"});
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(other.IsRunning());
    // Both guards are gone, including the one in the routine that stopped itself.
    EXPECT_EQ(destroyed, 2);
}

TEST_F(Routines, AnExceptionEndsTheWholeRoutineWithALoggedError)
{
    Host* host = MakeHost();
    auto failing = []() -> Coroutine {
        co_await NextFrame{};
        throw std::runtime_error("chart missing");
    };
    auto outer = [&, this]() -> Coroutine {
        // The exception thrown inside passes through this wait and ends the outer routine too, and
        // it is logged once, not once for each level.
        co_await failing();
        Note("never");
    };
    const CoroutineHandle h = host->StartCoroutine(outer());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("chart missing"), std::string::npos);
}

TEST_F(Routines, AwaitAnAsyncSceneLoad)
{
    SceneManager::RegisterScene("RoutineTarget", [](Scene&) {});
    GameObject* keeper = GameObject::Create("keeper");
    // The routine dies with its owner, so the host has to survive the scene change it is waiting
    // for.
    DontDestroyOnLoad(keeper);
    Host* host = keeper->AddComponent<Host>();
    auto load = [this]() -> Coroutine {
        auto op = SceneManager::LoadSceneAsync("RoutineTarget");
        co_await *op;
        Note("loaded " + SceneManager::GetActiveScene()->name());
    };
    host->StartCoroutine(load());
    Frames(4);
    // When the wait ends, the new scene is already the active one.
    EXPECT_EQ(log, std::vector<std::string>{"3 loaded RoutineTarget"});
}
