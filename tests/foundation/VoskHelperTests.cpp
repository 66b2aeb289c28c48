/*
 * Tests a set of static helpers: score formatting, random ids, a search by name and component, the
 * online check and conversions between world, screen and UI positions. The formatting and id tests
 * call the helpers directly, without an engine. The others build a small scene on the headless
 * engine, or set its reported reachability, and compare what the helper returns.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "foundation/Utility.h"
#include "foundation/VoskHelper.h"
#include "tests/engine/core/EngineTestFixture.h"

#include <string>

namespace
{
TEST(VoskHelperFormat, GroupsDigitsByThree)
{
    struct Case
    {
        std::int64_t score;
        const char* suffix;
        const char* text;
    };
    // The cases sit at the edges of the grouping. 1005 needs its last group padded to 005, 999999
    // fills two groups without a leading space, and -1234 keeps its sign apart from the digits, so
    // the sign does not count towards a group.
    const Case cases[] = {
        {0, "", "0"},
        {0, "pts", "0pts"},
        {7, "", "7"},
        {950, "pts", "950pts"},
        {1000, "", "1 000"},
        {1005, "", "1 005"},
        {999999, "", "999 999"},
        {1234567, "", "1 234 567"},
        {1000000, " x", "1 000 000 x"},
        {-1234, "", "-1 234"},
    };
    for (const Case& c : cases)
    {
        // The string starts with text of its own because the helper appends to it; a version that
        // overwrote it would lose the label.
        std::string out = "Score: ";
        VoskHelper::FormatScoreString(out, c.score, c.suffix);
        EXPECT_EQ(out, std::string("Score: ") + c.text) << c.score;
    }
}

TEST(VoskHelperUuid, IsNeverNegative)
{
    // Random values can only be sampled, so 200 are drawn, and the assertion ends the test at the
    // first negative one.
    for (int i = 0; i < 200; ++i) ASSERT_GE(VoskHelper::GenerateUUID(), 0);
}

using VoskHelperScene = EngineTest;

// The first Button lacks the component, so the search goes on below it and returns the grandchild,
// ahead of the matching Button that hangs directly under the root.
TEST_F(VoskHelperScene, FindChildRecursiveSearchesEachSubtreeBeforeTheNextChild)
{
    engine::GameObject* root = engine::GameObject::Create("Page");
    engine::GameObject* first = engine::GameObject::Create("Panel", root);
    engine::GameObject* plain = engine::GameObject::Create("Button", first); // the name, but no Utility
    engine::GameObject* grandchild = engine::GameObject::Create("Button", plain);
    Utility* deep = grandchild->AddComponent<Utility>();
    engine::GameObject::Create("Button", root)->AddComponent<Utility>();
    // Differs from the others in case alone: the lookup for the lower-case name must return this
    // one, which shows that names are matched exactly.
    engine::GameObject::Create("button", root)->AddComponent<Utility>();
    grandchild->SetActive(false); // inactive objects are found too

    EXPECT_EQ(VoskHelper::FindChildRecursive<Utility>(root, "Button"), deep);
    EXPECT_EQ(VoskHelper::FindChildRecursive<Utility>(root, "button")->gameObject()->GetParent(), root);
    EXPECT_EQ(VoskHelper::FindChildRecursive<Utility>(root, "Missing"), nullptr);
    EXPECT_EQ(VoskHelper::FindChildRecursive<Utility>(grandchild, "Button"), nullptr); // children only
}

TEST_F(VoskHelperScene, IsOnlineUnlessThereIsNoReachabilityAtAll)
{
    EXPECT_TRUE(VoskHelper::IsOnline());
    // Mobile data counts as online too; the result turns false just for NotReachable.
    backend.reachability().Set(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(VoskHelper::IsOnline());
    backend.reachability().Set(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(VoskHelper::IsOnline());
}

TEST_F(VoskHelperScene, ScreenAndUiPositionsGoThroughTheCameras)
{
    // At the origin, looking along +z, as big as the screen.
    engine::Camera& world = *engine::GameObject::Create("World Camera")->AddComponent<engine::Camera>();
    engine::GameObject* node = engine::GameObject::Create("Node");
    node->transform().SetPosition({0, 0, 10});
    // The offset is added in world space before projecting: z 10 plus 5 gives a depth of 15, and a
    // point on the camera's axis lands in the middle of the screen.
    const engine::Vector3 screen = VoskHelper::GetScreenPosition(node->transform(), world, {0, 0, 5});
    EXPECT_NEAR(screen.x, world.pixelWidth() * 0.5f, 1e-3f);
    EXPECT_NEAR(screen.y, world.pixelHeight() * 0.5f, 1e-3f);
    EXPECT_NEAR(screen.z, 15.0f, 1e-3f);

    engine::GameObject* uiObject = engine::GameObject::Create("UI Camera");
    // Moving the UI camera to x 100 tells the two cameras apart: the node is at the centre of the
    // world camera's screen, and the same screen point seen through this camera lies at x 100.
    uiObject->transform().SetPosition({100, 0, 0});
    engine::Camera& ui = *uiObject->AddComponent<engine::Camera>();
    // Without a depth argument the node's distance from the world camera, 10, is kept; the call
    // below replaces it with 2.
    const engine::Vector3 keepDepth = VoskHelper::GetUIPosition(node->transform(), world, ui);
    EXPECT_NEAR(keepDepth.x, 100.0f, 1e-3f);
    EXPECT_NEAR(keepDepth.z, 10.0f, 1e-3f);
    const engine::Vector3 atDepth = VoskHelper::GetUIPosition(node->transform(), world, ui, 2.0f);
    EXPECT_NEAR(atDepth.z, 2.0f, 1e-3f);
}
} // namespace
