/*
 * Checks how game objects, their transforms, components and scenes behave together through the
 * engine's public calls. The tests run on the EngineTest fixture under the alias SceneGraph: it
 * supplies the active scene, collects reported errors, and steps the engine with Frames. Objects
 * are built with GameObject::Create, changed through their transform or parent, and read back at
 * once, so most effects must be visible without running a frame. The exception is destruction,
 * where lookups change immediately but a weak reference is checked after a frame has passed.
 */
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"
#include "tests/engine/core/EngineTestFixture.h"

#include <cmath>

using namespace engine;

namespace
{
// Page, MessagePage and Other carry no behaviour; they exist for their inheritance. MessagePage
// derives from Page so a search for the base can be told from a search for the exact type, and
// Other is unrelated to both.
class Page : public Component
{
};
class MessagePage : public Page
{
};
class Other : public Component
{
};

// Compares per axis with a tolerance, because rotations go through float trigonometry and rarely
// give exact values such as 0 or 1.
void ExpectNear(const Vector3& a, const Vector3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using SceneGraph = EngineTest;
} // namespace

TEST_F(SceneGraph, WorldTransformFollowsTheParentChain)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0)); // +z turns to +x
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetLocalPosition({0, 0, 1});

    // The child's local (0,0,1) is scaled to (0,0,2), turned by the yaw to (2,0,0), then moved by
    // the parent's (10,0,0), giving (12,0,0). Scale has to come before rotation and translation.
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    ExpectNear(parent->transform().InverseTransformPoint(child->transform().position()), {0, 0, 1});

    // Setting a world position runs the chain backwards: (10,4,0) less the parent's (10,0,0) is
    // (0,4,0), the yaw leaves y alone, and dividing by the scale of 2 gives (0,2,0).
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
}

TEST_F(SceneGraph, ReparentingKeepsTheWorldPlaceUnlessAskedNot)
{
    GameObject* pool = GameObject::Create("pool");
    pool->transform().SetLocalPosition({0, 0, 100});
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({1, 2, 3});
    // Without a second argument SetParent keeps the world position, so the local one is
    // recomputed: z becomes 3 - 100 = -97.
    a->SetParent(pool);
    ExpectNear(a->transform().position(), {1, 2, 3});
    ExpectNear(a->transform().localPosition(), {1, 2, -97});

    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({1, 2, 3});
    // Passing false keeps the local values instead, so the object jumps in the world: z becomes
    // 100 + 3 = 103.
    b->SetParent(pool, false);
    ExpectNear(b->transform().position(), {1, 2, 103});
    EXPECT_EQ(pool->GetChildCount(), 2u);
    EXPECT_EQ(pool->GetChild(1), b);
    // Both a and b began as roots and left the root list when they gained a parent, so pool is the
    // one root remaining.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1u);

    GameObject::Create("leaf", b);
    // Find takes a path relative to the transform it is called on, with a slash between levels,
    // and gives null when a step has no match.
    EXPECT_EQ(pool->transform().Find("b/leaf"), &b->GetChild(0)->transform());
    EXPECT_EQ(pool->transform().Find("b/none"), nullptr);
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(pool->GetChild(0), b);
    b->SetParent(nullptr);
    EXPECT_EQ(b->GetParent(), nullptr);
    // A null parent puts b back among the scene's roots, next to pool.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 2u);
}

TEST_F(SceneGraph, ACycleIsRefused)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    // b is already below a, so this would close a loop and parent walks would never end. The call
    // must leave both links as they were and report one error.
    a->SetParent(b);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent(), a);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SceneGraph, LookAtTurnsForwardToTheTarget)
{
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({0, 0, 0});
    a->transform().LookAt(Vector3{0, 0, -5});
    ExpectNear(a->transform().forward(), {0, 0, -1});
    // Translate works in the object's local axes here. After LookAt the local +z is the world's
    // -z, so two units along it end at z = -2.
    a->transform().Translate({0, 0, 2}); // along its own forward
    ExpectNear(a->transform().position(), {0, 0, -2});
}

TEST_F(SceneGraph, ComponentsAreFoundByTheirTypeOrABaseType)
{
    GameObject* root = GameObject::Create("root");
    // The inactive object is created first on purpose: it comes before shown in child order, so a
    // search that ignored the active state would return its page and fail the checks below.
    GameObject* hidden = GameObject::Create("hidden", root);
    GameObject* shown = GameObject::Create("shown", root);
    hidden->SetActive(false);
    auto* hiddenPage = hidden->AddComponent<MessagePage>();
    auto* shownPage = shown->AddComponent<Page>();
    root->AddComponent<Other>();

    EXPECT_EQ(shown->GetComponent<Page>(), shownPage);
    EXPECT_EQ(hidden->GetComponent<Page>(), hiddenPage); // through the base type
    EXPECT_EQ(shown->GetComponent<MessagePage>(), nullptr);
    // By default the search passes over inactive objects. With true it includes them, and then the
    // earlier child wins.
    EXPECT_EQ(root->GetComponentInChildren<Page>(), shownPage);
    EXPECT_EQ(root->GetComponentInChildren<Page>(true), hiddenPage);
    std::vector<Page*> pages;
    root->GetComponentsInChildren<Page>(pages, true);
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_NE(shownPage->GetComponentInParent<Other>(), nullptr);
    // The search upwards skips the inactive object itself but carries on to its parent, so the
    // component on the active root is still found.
    EXPECT_EQ(hiddenPage->GetComponentInParent<Other>(), root->GetComponent<Other>());
    EXPECT_EQ(hiddenPage->GetComponentInParent<MessagePage>(), nullptr); // its own object is inactive
    EXPECT_EQ(hiddenPage->GetComponentInParent<MessagePage>(true), hiddenPage);
}

TEST_F(SceneGraph, FindObjectOfTypeSeesOnlyActiveLiveObjects)
{
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Page>();
    off->SetActive(false);
    // The inactive object has the only Page at this point, so null shows that the active state is
    // respected.
    EXPECT_EQ(FindObjectOfType<Page>(), nullptr);

    GameObject* first = GameObject::Create("first");
    auto* firstPage = first->AddComponent<MessagePage>();
    GameObject::Create("second")->AddComponent<Page>();
    EXPECT_EQ(FindObjectOfType<Page>(), firstPage);
    EXPECT_EQ(FindObjectsOfType<Page>().size(), 2u);

    Destroy(first); // already gone for lookups, though the memory stays until the frame ends
    // The comparison uses the pointer alone and never reads through firstPage, whose object is
    // already marked for destruction.
    EXPECT_NE(FindObjectOfType<Page>(), firstPage);
}

TEST_F(SceneGraph, FindByNameOrTagSkipsInactiveObjects)
{
    // Made first and given the same name and tag as the active one, so a lookup that forgot to
    // check the active state would return this object.
    GameObject* hidden = GameObject::Create("Player");
    hidden->SetTag("Player");
    hidden->SetActive(false);
    GameObject* root = GameObject::Create("root");
    GameObject* player = GameObject::Create("Player", root);
    player->SetTag("Player");
    EXPECT_EQ(GameObject::Find("Player"), player);
    EXPECT_EQ(GameObject::FindWithTag("Player"), player);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_TRUE(Application::isPlaying());
}

TEST_F(SceneGraph, WeakReferencesEmptyWhenTheObjectGoes)
{
    GameObject* a = GameObject::Create("a");
    const WeakRef<GameObject> ref = a;
    const WeakRef<GameObject> empty;
    // The id is copied out now because a must not be read after it has been destroyed.
    const auto firstId = a->GetInstanceID();
    EXPECT_EQ(ref.Get(), a);
    EXPECT_FALSE(empty);
    Destroy(a);
    Frames(1);
    EXPECT_FALSE(ref);
    GameObject* b = GameObject::Create("b"); // may reuse the slot; the old reference must not see it
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(WeakRef<GameObject>(b).Get(), b);
    EXPECT_NE(b->GetInstanceID(), firstId);
}

TEST_F(SceneGraph, AdditiveLoadKeepsTheActiveSceneAndSingleLoadReplacesBoth)
{
    SceneManager::RegisterScene("GraphBase", [](Scene& s) { s.CreateGameObject("base"); });
    SceneManager::RegisterScene("GraphOverlay", [](Scene&) { GameObject::Create("overlay"); });
    // A load without a mode replaces what is open, so the count of two below is these two scenes
    // and not the fixture's own. The checks follow with no frame between, so the load has to be
    // complete when the call returns.
    SceneManager::LoadScene("GraphBase");
    SceneManager::LoadScene("GraphOverlay", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GraphBase");
    // Objects the builder makes without naming a scene still land in the scene being built.
    EXPECT_EQ(GameObject::Find("overlay")->scene(), SceneManager::GetSceneByName("GraphOverlay"));
    SceneManager::LoadScene("GraphBase");
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_EQ(GameObject::Find("overlay"), nullptr);
}

TEST_F(SceneGraph, DontDestroyOnLoadMovesTheWholeRoot)
{
    SceneManager::RegisterScene("GraphNext", [](Scene&) {});
    GameObject* root = GameObject::Create("loader");
    GameObject* child = GameObject::Create("manager", root);
    // Called on the child, yet the root moves too, because a child lives in the scene of its root
    // and cannot be split from it.
    DontDestroyOnLoad(child);
    EXPECT_EQ(root->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(child->scene(), root->scene());
    SceneManager::LoadScene("GraphNext");
    // The load replaced the ordinary scene; finding the same pointer by name shows the object was
    // kept and not rebuilt.
    EXPECT_EQ(GameObject::Find("manager"), child);
}
