/*
 * Pins down which lifecycle calls a component gets, in what order and in which frame, for
 * activation, destruction, prefabs, scene loads and errors. Recorder components append their calls
 * to g_calls, and a test compares what Take drains from it with the expected list. Since Take
 * empties the list, each check sees just the calls since the one before. Most tests use the
 * fixture's engine and step it with Frames; calls made between frames show what happens at once,
 * without waiting for a frame.
 */
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/DeferAwake.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"
#include "engine/core/World.h"
#include "tests/engine/core/EngineTestFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace
{
// Shared by all recorders and by the lambdas and local classes below, which add their own entries
// to show where they ran.
std::vector<std::string> g_calls;

/// Writes every lifecycle call as "label:Step".
class Recorder : public Component
{
public:
    explicit Recorder(std::string label) : m_label(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Entries land in call order across objects, so comparing the list also checks the order
    // between components.
    void Note(const char* step) { g_calls.push_back(m_label + ":" + step); }
    std::string m_label;
};

/// Has no Update of its own.
class Quiet : public Component
{
};

std::vector<std::string> Take()
{
    // Hands over the calls and leaves an empty list in one step.
    return std::exchange(g_calls, {});
}

using Calls = std::vector<std::string>;

class Lifecycle : public EngineTest
{
protected:
    // The previous test's engine ends after that test's body and may still log OnDisable and
    // OnDestroy, so the list is cleared here.
    Lifecycle() { g_calls.clear(); }

    /// A parent "P" with a child "C", each with a recorder, past their first frame.
    std::pair<GameObject*, GameObject*> StartedParentAndChild()
    {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent);
        parent->AddComponent<Recorder>("P");
        child->AddComponent<Recorder>("C");
        // Gets the Start calls over with, so that the tests see only what they cause themselves.
        Frames(1);
        Take();
        return {parent, child};
    }
};
} // namespace

TEST_F(Lifecycle, ComponentOnActiveObjectAwakesAtOnceAndStartsNextFrame)
{
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("A");
    // No frame has run yet: both calls came from within AddComponent.
    EXPECT_EQ(Take(), (Calls{"A:Awake", "A:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"A:Start", "A:Update", "A:LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"A:Update", "A:LateUpdate"}));
}

TEST_F(Lifecycle, ActivationChangesCallEnableAndDisableOnly)
{
    // Plain variables, not structured bindings: the lambdas below capture them, which clang 14 refuses.
    const auto objects = StartedParentAndChild();
    GameObject* parent = objects.first;
    GameObject* child = objects.second;

    struct Step
    {
        const char* what;
        std::function<void()> act;
        Calls expected;
    };
    // The steps build on each other, so their order matters. Switching the child off under an
    // inactive parent calls nothing, as the child was already inactive in effect, but the child
    // remembers it: when the parent comes back, only P is enabled. The child's own SetActive(true)
    // then brings C back.
    const std::vector<Step> steps = {
        {"parent off", [&] { parent->SetActive(false); }, {"P:OnDisable", "C:OnDisable"}},
        {"child off under an inactive parent", [&] { child->SetActive(false); }, {}},
        {"parent on, child still off", [&] { parent->SetActive(true); }, {"P:OnEnable"}},
        {"child on", [&] { child->SetActive(true); }, {"C:OnEnable"}},
        {"same state again", [&] { child->SetActive(true); }, {}},
        {"disable the component", [&] { child->GetComponent<Recorder>()->SetEnabled(false); }, {"C:OnDisable"}},
        {"enable the component", [&] { child->GetComponent<Recorder>()->SetEnabled(true); }, {"C:OnEnable"}},
    };
    for (const Step& step : steps)
    {
        step.act();
        EXPECT_EQ(Take(), step.expected) << step.what;
    }
    // The order of the calls also shows that every Update of a frame comes before its first
    // LateUpdate.
    Frames(1); // nothing starts twice
    EXPECT_EQ(Take(), (Calls{"P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivation)
{
    GameObject* go = GameObject::Create("a");
    // Must come before AddComponent, which would otherwise wake the recorder at once.
    go->SetActive(false);
    go->AddComponent<Recorder>("A");
    Frames(2);
    EXPECT_EQ(Take(), Calls{});
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"A:Awake", "A:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"A:Start", "A:Update", "A:LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyWhenEnabled)
{
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* recorder = go->AddComponent<Recorder>("A");
    recorder->SetEnabled(false);
    // Activating the object wakes even a disabled component, but OnEnable and Start are held back
    // until it is enabled.
    go->SetActive(true);
    EXPECT_EQ(Take(), Calls{"A:Awake"});
    Frames(1);
    EXPECT_EQ(Take(), Calls{});
    recorder->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame)
{
    auto [parent, child] = StartedParentAndChild();
    // The raw pointers dangle once the frame has ended, so weak references are used to look at the
    // objects after that.
    const WeakRef<GameObject> parentRef = parent;
    const WeakRef<Recorder> childComponent = child->GetComponent<Recorder>();

    Destroy(parent);
    EXPECT_EQ(Take(), Calls{});
    EXPECT_TRUE(parentRef.IsAlive()); // still there until the frame ends
    // A request on the parent reaches the child at once, though neither has been taken apart yet.
    EXPECT_TRUE(child->IsDestroyRequested());
    Frames(1);
    // Objects being destroyed get no more Updates, then lose their components in tree order.
    EXPECT_EQ(Take(), (Calls{"P:OnDisable", "P:OnDestroy", "C:OnDisable", "C:OnDestroy"}));
    EXPECT_FALSE(parentRef.IsAlive());
    EXPECT_EQ(childComponent.Get(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject)
{
    GameObject* go = GameObject::Create("a");
    auto* a = go->AddComponent<Recorder>("A");
    go->AddComponent<Recorder>("B");
    Frames(1);
    Take();
    Destroy(a);
    Frames(1);
    // A gets no Update in the frame after the request, while B runs as usual. A is taken down only
    // after B's LateUpdate, at the end of that frame.
    EXPECT_EQ(Take(), (Calls{"B:Update", "B:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
    EXPECT_EQ(go->GetComponentCount(), 1u);
}

TEST_F(Lifecycle, NeverActiveObjectGetsNoOnDestroy)
{
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>("A");
    Destroy(go);
    Frames(1);
    // Awake never ran, so neither OnDisable nor OnDestroy is owed to the component.
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(Lifecycle, InstantiateAwakesAfterTheWholeTemplateIsBuilt)
{
    Calls seenWhileBuilding;
    const Prefab prefab("Enemy", [&](GameObject& root) {
        root.AddComponent<Recorder>("Root");
        GameObject::Create("Model", &root)->AddComponent<Recorder>("Model");
        root.AddComponent<Recorder>("Second");
        // Copied inside the build function, because by the time Instantiate returns the Awake
        // calls have been made as well.
        seenWhileBuilding = g_calls;
    });
    GameObject* copy = Instantiate(prefab, {1, 2, 3}, Quaternion::identity());
    EXPECT_EQ(seenWhileBuilding, Calls{});
    // Waking follows the order in which the components were added, not the tree: Second sits on
    // the root but wakes after the child's Model, which was added before it.
    EXPECT_EQ(Take(), (Calls{"Root:Awake", "Root:OnEnable", "Model:Awake", "Model:OnEnable", "Second:Awake",
                             "Second:OnEnable"}));
    EXPECT_EQ(copy->name(), "Enemy");
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
    EXPECT_NE(Instantiate(prefab), copy); // each call makes a new copy
}

TEST_F(Lifecycle, InstantiateFromAwakeOfAnotherCopyWakesEverything)
{
    // A pool that fills itself in Awake, itself made from a template with more components after it.
    static const Prefab item("Item", [](GameObject& root) { root.AddComponent<Recorder>("Item"); });
    class Filler : public Component
    {
    protected:
        // A local class cannot use the automatic variables of the function around it, which is why
        // item is static.
        void Awake() override { Instantiate(item, gameObject()); }
    };
    const Prefab pool("Pool", [](GameObject& root) {
        root.AddComponent<Filler>();
        root.AddComponent<Recorder>("Pool");
    });
    Instantiate(pool);
    // The inner copy wakes completely inside Filler's Awake, before the outer copy goes on to its
    // next component. An inner Instantiate must therefore neither leave its own objects asleep nor
    // lose the rest of the outer ones.
    EXPECT_EQ(Take(), (Calls{"Item:Awake", "Item:OnEnable", "Pool:Awake", "Pool:OnEnable"}));
}

TEST_F(Lifecycle, DeferAwakeLetsFieldsBeSetBeforeAwake)
{
    class Configured : public Component
    {
    public:
        bool m_flag = false;
        bool seenInAwake = false;

    protected:
        void Awake() override { seenInAwake = m_flag; }
    };
    Configured* c = nullptr;
    {
        // Holds back Awake until the end of this block, although the object is active and
        // AddComponent would wake the component at once. The flag has to be set inside the block.
        DeferAwake defer;
        c = GameObject::Create("manager")->AddComponent<Configured>();
        c->m_flag = true;
        EXPECT_FALSE(c->seenInAwake);
    }
    EXPECT_TRUE(c->seenInAwake);
}

TEST_F(Lifecycle, PrefabBuiltInactiveAwakesWhenActivated)
{
    const Prefab prefab("Ball", [](GameObject& root) {
        root.AddComponent<Recorder>("Ball");
        // The recorder was added while the object was still active, but waking waits for the end
        // of the build, and by then the object is inactive.
        root.SetActive(false);
    });
    GameObject* ball = Instantiate(prefab);
    EXPECT_EQ(Take(), Calls{});
    ball->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"Ball:Awake", "Ball:OnEnable"}));
}

TEST_F(Lifecycle, SceneChangeDestroysTheOldSceneAndKeepsPersistentObjects)
{
    SceneManager::RegisterScene("LifecycleOld", [](Scene& scene) {
        scene.CreateGameObject("old")->AddComponent<Recorder>("Old");
        GameObject* kept = scene.CreateGameObject("kept");
        kept->AddComponent<Recorder>("Kept");
        // Takes the object out of the reach of the next scene load, so it should be neither
        // destroyed nor woken again.
        DontDestroyOnLoad(kept);
    });
    SceneManager::RegisterScene("LifecycleNew", [](Scene& scene) {
        scene.CreateGameObject("new")->AddComponent<Recorder>("New");
        // Checked inside the build function, after AddComponent: the new scene's objects wake only
        // once the function has returned.
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "New:Awake"), 0) << "Awake waits for the build";
    });

    ASSERT_TRUE(SceneManager::LoadScene("LifecycleOld")); // between frames: at once
    EXPECT_EQ(Take(), (Calls{"Old:Awake", "Old:OnEnable", "Kept:Awake", "Kept:OnEnable"}));
    // Lets Old and Kept have their Start now, so that a second Kept:Start would show up in the
    // last check.
    Frames(1);
    Take();

    ASSERT_TRUE(SceneManager::LoadScene("LifecycleNew")); // between frames again
    // The old scene is gone before the first object of the new one wakes, and Kept gets no call at
    // all.
    EXPECT_EQ(Take(), (Calls{"Old:OnDisable", "Old:OnDestroy", "New:Awake", "New:OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "LifecycleNew");
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(GameObject::Find("old"), nullptr);
    Frames(1);
    // Only New still has to start. Kept is older, so it comes before New in both passes.
    EXPECT_EQ(Take(), (Calls{"New:Start", "Kept:Update", "New:Update", "Kept:LateUpdate", "New:LateUpdate"}));
}

TEST_F(Lifecycle, SceneLoadDuringAFrameHappensAtItsEnd)
{
    SceneManager::RegisterScene("LifecycleLater", [](Scene& scene) { scene.CreateGameObject("later"); });
    class Loader : public Component
    {
    protected:
        void Update() override
        {
            // Asks just once; the check below, in the same Update, shows that the request has not
            // been carried out yet.
            if (!m_done) SceneManager::LoadScene("LifecycleLater");
            m_done = true;
            EXPECT_EQ(GameObject::Find("later"), nullptr);
        }
        bool m_done = false;
    };
    GameObject::Create("loader")->AddComponent<Loader>();
    Frames(1);
    EXPECT_NE(GameObject::Find("later"), nullptr);
    // The loader belonged to the old scene, so it went with it when the frame ended.
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
}

TEST_F(Lifecycle, UnknownSceneIsAnErrorAndChangesNothing)
{
    GameObject::Create("stays");
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
    // One error from each of the two calls; the null operation of the async call is the caller's
    // only other sign of failure.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("NoSuchScene"), std::string::npos);
    EXPECT_NE(GameObject::Find("stays"), nullptr);
}

TEST_F(Lifecycle, AsyncLoadReportsProgressAndWaitsForActivation)
{
    SceneManager::RegisterScene("LifecycleAsync", [](Scene& scene) { scene.CreateGameObject("async"); });
    auto op = SceneManager::LoadSceneAsync("LifecycleAsync");
    ASSERT_NE(op, nullptr);
    // Set before the first frame, so that the load cannot finish by itself. Progress then stays at
    // 0.9 however many frames run, and the scene's build function is not called until activation
    // is allowed.
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    Frames(3);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("async"), nullptr);
    op->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("async"), nullptr);
}

TEST_F(Lifecycle, ComponentWithoutUpdateLeavesTheFrameList)
{
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Quiet>();
    go->AddComponent<Recorder>("A");
    Frames(2);
    // Both components were added, but Quiet does not override Update and is no longer counted
    // after the frames have run.
    EXPECT_EQ(World::Get().UpdateCount(), 1u);
}

TEST_F(Lifecycle, OneFrameRunsItsStepsInOrder)
{
    struct System : IEngineSystem
    {
        bool fail = false;
        // Throws only after writing its entry, so the list shows where the system ran even in the
        // frame in which it fails.
        void OnFrame(float, float) override
        {
            g_calls.push_back("system");
            if (fail) throw std::runtime_error("tween broke");
        }
    } system;
    EngineSystems::Register(&system);
    class Stepper : public Recorder
    {
    public:
        Stepper() : Recorder("C") {}
        Coroutine Waits()
        {
            co_await NextFrame{};
            g_calls.push_back("routine");
            co_await WaitForEndOfFrame{};
            g_calls.push_back("end of frame");
        }
    };
    auto* stepper = GameObject::Create("stepper")->AddComponent<Stepper>();
    // Runs the routine up to its first wait right away; the Take below then drops the Awake and
    // OnEnable entries.
    stepper->StartCoroutine(stepper->Waits());
    Take();
    system.fail = true;
    Frames(1);
    // The system is a local variable and the fixture's engine outlives this function, so it has to
    // be unregistered. That is done before the ASSERT below, which may return early.
    EngineSystems::Unregister(&system);
    // Routines resume between Update and the systems. The system's exception does not cost the
    // frame its remaining steps: LateUpdate and the end-of-frame wait still follow.
    EXPECT_EQ(Take(), (Calls{"C:Start", "C:Update", "routine", "system", "C:LateUpdate", "end of frame"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("tween broke"), std::string::npos);
}

TEST_F(Lifecycle, AThrowingComponentIsLoggedAndTheFrameGoesOn)
{
    class Broken : public Component
    {
    protected:
        void Awake() override { throw std::runtime_error("no chart"); }
        void Update() override { throw std::runtime_error("bad note"); }
    };
    GameObject* go = GameObject::Create("broken");
    go->AddComponent<Broken>();
    go->AddComponent<Recorder>("After");
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"After:Awake", "After:OnEnable", "After:Start", "After:Update", "After:LateUpdate",
                             "After:Update", "After:LateUpdate"}));
    // One failure from Awake and one from Update in each of the two frames. A component whose
    // Awake has thrown stays on its object and keeps being updated.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Awake of a component on \"broken\" failed: no chart");
    EXPECT_EQ(errors[1], "Update of a component on \"broken\" failed: bad note");
}

TEST_F(Lifecycle, AConstructorThatThrowsLeavesNoOwnerForTheNextComponent)
{
    class Refuses : public Component
    {
    public:
        Refuses() { throw std::runtime_error("no model"); }
    };
    GameObject* go = GameObject::Create("refusing");
    EXPECT_THROW(go->AddComponent<Refuses>(), std::runtime_error);
    // The failed component has not been added to the object.
    EXPECT_EQ(go->GetComponentCount(), 0u);
    // A component made outside AddComponent must still be refused, not handed the object of the failed one
    // (the refusal goes to standard error once the fixture's log sink is gone).
    EXPECT_DEATH(
        {
            EngineLog::SetSink({});
            std::make_unique<Quiet>();
        },
        "components are made with GameObject::AddComponent");
}

// Does not use the fixture, because the engine has to end inside the test for its last calls to be
// checked.
TEST(LifecycleShutdown, ObjectsMadeWhileTheEngineEndsAreDestroyedToo)
{
    // OnDestroy of a kept object creates a new one, as a singleton lookup that makes its holder would.
    class Needy : public Component
    {
    protected:
        void OnDestroy() override { GameObject::Create("holder")->AddComponent<Recorder>("Holder"); }
    };
    // Without the fixture nothing else clears what the engine of an earlier test wrote while it
    // ended.
    g_calls.clear();
    {
        HeadlessBackend backend;
        Engine engine(backend);
        GameObject* kept = GameObject::Create("kept");
        kept->AddComponent<Needy>();
        DontDestroyOnLoad(kept);
        GameObject::Create("plain")->AddComponent<Needy>();
        engine.RunFrame();
        Take();
    }
    // Both Needy components create a holder while they are being destroyed, one in the scene and
    // one on the kept object. Both holders wake normally and are then destroyed as well, which
    // makes eight calls in all.
    EXPECT_EQ(Take(), (Calls{"Holder:Awake", "Holder:OnEnable", "Holder:Awake", "Holder:OnEnable", "Holder:OnDisable",
                             "Holder:OnDestroy", "Holder:OnDisable", "Holder:OnDestroy"}));
}

TEST_F(Lifecycle, DuplicateDestroyedInAwakeNeverStarts)
{
    // The pattern of the game's scene singletons: a second copy destroys its own object in Awake.
    class Unique : public Component
    {
    protected:
        void Awake() override
        {
            // Finds the first copy when called from the second. The object still exists until the
            // end of the frame, yet the request alone keeps Start from being called.
            if (FindObjectOfType<Unique>() != this) Destroy(gameObject());
        }
        void Start() override { g_calls.push_back(gameObject()->name() + ":Start"); }
    };
    GameObject::Create("first")->AddComponent<Unique>();
    GameObject::Create("second")->AddComponent<Unique>();
    Frames(1);
    EXPECT_EQ(Take(), Calls{"first:Start"});
    EXPECT_EQ(GameObject::Find("second"), nullptr);
}
