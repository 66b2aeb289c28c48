/*
 * Checks three kinds of singleton: a scene component whose first object wins, a component that
 * builds its own holder object when asked, and a plain object made on first use. The component
 * tests run on a live engine and step it by a frame before looking at what a scene load or a
 * destruction left behind. Weak references tell whether an object is still there, since a raw
 * pointer to it could no longer be read. The last three tests need no engine: two ask for
 * instances without one and the third checks the class names built from type information.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/Singleton.h"
#include "foundation/SingletonMono.h"
#include "foundation/TSingleton.h"
#include "tests/engine/core/EngineTestFixture.h"

#include <map>
#include <vector>

namespace
{
class Manager : public TSingleton<Manager>
{
};

class Service : public Nuvari::Utils::SingletonMono<Service>
{
};

// Counts its constructions in a static, while value marks the one object so that a second access
// can be recognised.
struct Registry
{
    static inline int constructed = 0;
    Registry() { ++constructed; }
    int value = 0;
};

using SingletonTest = EngineTest;

engine::GameObject* MakeManager(const char* name, bool isNeedDestroy)
{
    // Awake runs on activation, so the scene-set field is in place before registration.
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<Manager>()->m_IsNeedDestroy = isNeedDestroy;
    go->SetActive(true);
    return go;
}

TEST_F(SingletonTest, FirstObjectOfAKindStaysAndALaterOneDestroysItsWholeObject)
{
    engine::GameObject* first = MakeManager("First", false);
    engine::GameObject* second = MakeManager("Second", false);
    // The child shows that the duplicate takes its whole hierarchy with it, not just the surplus
    // component.
    engine::WeakRef<engine::GameObject> child = engine::GameObject::Create("Child", second);
    engine::WeakRef<engine::GameObject> secondRef = second;
    Frames(1);
    EXPECT_FALSE(secondRef.IsAlive());
    EXPECT_FALSE(child.IsAlive());
    EXPECT_EQ(Manager::Instance(), first->GetComponent<Manager>());
}

TEST_F(SingletonTest, SurvivesSceneLoadsUnlessMarkedToDieWithItsScene)
{
    engine::SceneManager::RegisterScene("Empty", [](engine::Scene&) {});
    // Both settings run in one test, so each pass has to end without an instance or the next
    // manager would count as the duplicate.
    for (const bool isNeedDestroy : {false, true})
    {
        engine::WeakRef<engine::GameObject> go = MakeManager("Manager", isNeedDestroy);
        EXPECT_EQ(Manager::m_IsNeedDestroyRef, isNeedDestroy);
        engine::SceneManager::LoadScene("Empty");
        Frames(1);
        EXPECT_EQ(go.IsAlive(), !isNeedDestroy) << "m_IsNeedDestroy " << isNeedDestroy;
        // With false the manager outlived the load and has to be destroyed by hand; with true the
        // reference is already empty and this does nothing.
        if (go) engine::Destroy(go.Get());
        Frames(1);
        EXPECT_EQ(Manager::Instance(), nullptr);
    }
}

TEST_F(SingletonTest, NextScenesCopyRegistersOnceTheFirstIsGone)
{
    // Filled from inside the scene's builder, which runs during LoadScene, so it stays null until
    // the first load.
    Manager* found = nullptr;
    engine::SceneManager::RegisterScene("Level", [&found](engine::Scene& scene) {
        scene.CreateGameObject("LevelManager")->AddComponent<Manager>();
        // The copy is built but not yet awake: the lookup finds and registers it.
        found = Manager::Instance();
    });
    // The old manager is marked to die with its scene; if it survived the load, it would still
    // hold the place and the level's copy would be the duplicate.
    MakeManager("Old", true);
    engine::SceneManager::LoadScene("Level");
    Frames(1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name(), "LevelManager");
    EXPECT_EQ(Manager::Instance(), found);

    // Its Awake came after the lookup and still kept it across loads.
    engine::SceneManager::LoadScene("Level");
    Frames(1);
    EXPECT_EQ(Manager::Instance()->gameObject()->name(), "LevelManager");
    // The second load built another LevelManager, so a count of one shows that the newcomer was
    // removed and did not join the first. The name alone could not tell, as both copies share it.
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, InstanceIsEmptyOnceTheOnlyObjectIsDestroyed)
{
    engine::GameObject* go = MakeManager("Only", false);
    engine::Destroy(go);
    Frames(1);
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, SingletonMonoMakesOneHolderObjectOnDemand)
{
    // Asking for validity must not create the service, so this has to come before the first
    // Instance() call.
    EXPECT_FALSE(Service::IsInstanceValid());
    Service* made = Service::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "[@Service]");
    EXPECT_EQ(Service::Instance(), made);
    EXPECT_EQ(Service::instance(), made);
    EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 1u);
    EXPECT_TRUE(Service::IsInstanceValid());

    // Reset renames the holder: the bracketed name marks an object made on demand, and afterwards
    // it carries the plain class name.
    made->Reset();
    EXPECT_EQ(made->gameObject()->name(), "Service");

    engine::Destroy(made->gameObject());
    Frames(1);
    EXPECT_FALSE(Service::IsInstanceValid());
}

TEST_F(SingletonTest, SingletonMonoTakesAnObjectAlreadyInTheScene)
{
    Service* placed = engine::GameObject::Create("Placed")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), placed);
    // No holder under the on-demand name means that the lookup adopted the placed component and
    // created nothing beside it.
    EXPECT_EQ(engine::GameObject::Find("[@Service]"), nullptr);
}

TEST(SingletonWithoutEngine, LowerCaseInstanceMakesNothing)
{
    EXPECT_EQ(Service::instance(), nullptr);
}

TEST(PlainSingleton, MadeOnceOnFirstUse)
{
    const int before = Registry::constructed;
    Registry& a = Nuvari::Utils::Singleton<Registry>::Instance();
    a.value = 7;
    EXPECT_EQ(Nuvari::Utils::Singleton<Registry>::instance().value, 7);
    EXPECT_EQ(&Nuvari::Utils::Singleton<Registry>::Instance(), &a);
    // The difference may be 0 when something in this process has already used the singleton, for
    // instance when the tests are repeated, so the check allows at most one construction instead
    // of exactly one.
    EXPECT_LE(Registry::constructed - before, 1);
}

TEST(SimpleClassName, DropsNamespacesButKeepsTemplateArguments)
{
    EXPECT_EQ(Nuvari::Utils::SimpleClassName(typeid(Service)), "Service");
    EXPECT_EQ(Nuvari::Utils::SimpleClassName(typeid(Nuvari::Utils::Singleton<Registry>)),
              "Singleton<(anonymous namespace)::Registry>");
    // rfind with position 0 matches at the very start or not at all. The rest of the name is left
    // open because the spelling of the map's further arguments depends on the standard library.
    EXPECT_EQ(Nuvari::Utils::SimpleClassName(typeid(std::map<int, int>)).rfind("map<", 0), 0u);
}
} // namespace
