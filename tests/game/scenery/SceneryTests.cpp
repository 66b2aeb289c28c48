/*
 * Runs the moving parts of the scenery in a small scene and checks their state after a known time.
 * Street, spectators, ships and confetti are driven by frames of a hundredth of a second, so frame
 * counts in the tests read directly as time. The guide curve is checked point by point. The last
 * test creates copies of each season's props and scenery and expects them to start inactive, which
 * is how a free object is marked.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/hud/UIManager.h"
#include "game/scenery/AnimatedScenery.h"
#include "game/scenery/ConfettiScript.h"
#include "game/scenery/CurvedPath.h"
#include "game/scenery/LookerManager.h"
#include "game/scenery/LookerScript.h"
#include "game/scenery/OtherObject.h"
#include "game/scenery/SeasonScenery.h"
#include "game/scenery/ShipScript.h"
#include "game/scenery/StreetMaterial.h"
#include "game/scenery/StreetMaterialLoop.h"
#include "tests/game/GameTestSupport.h"

namespace
{
using engine::GameObject;

class SceneryTest : public GameTest
{
protected:
    // With this step, 100 frames are 1 s.
    SceneryTest() : GameTest({.fixedStep = 0.01}) {}
};

TEST_F(SceneryTest, TheStreetPatternRepeatsAndScrollsTwoRepeatsASecond)
{
    GameObject* street = GameObject::Create("Street");
    auto* material = street->AddComponent<StreetMaterial>();
    street->AddComponent<StreetMaterialLoop>();
    EXPECT_EQ(material->wrapMode, TextureWrapMode::Clamp);
    Frames(100); // the first frame runs Start and the first step
    EXPECT_EQ(material->wrapMode, TextureWrapMode::Repeat);
    // One second moves the offset by two repeats, in the negative direction.
    EXPECT_NEAR(material->mainTextureOffset.y, -2.0f, 1e-3f);
    material->mainTextureOffset.y = -2.25f;
    // Only the fraction within one repeat counts, and it is never negative: -2.25 lies 0.75 above
    // -3. A clamped texture does not repeat, so its shift is 0.
    EXPECT_NEAR(material->PatternShift(), 0.75f, 1e-5f);
    material->wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(material->PatternShift(), 0.0f);
}

TEST_F(SceneryTest, ASpectatorHopsOnceWhenItsWaitRunsOutAndOnlyThenWaitsAgain)
{
    GameObject* group = GameObject::Create("Crowd");
    GameObject* fan = GameObject::Create("Fan", group);
    GameObject* away = GameObject::Create("Away", group);
    // The manager gives the script to active children only, so this one must stay without it.
    away->SetActive(false);
    fan->transform().SetPosition({9, 1, 30});
    fan->transform().SetLocalScale(engine::Vector3::one() * LookerScript::REST_SCALE);
    group->AddComponent<LookerManager>();
    Frames(2);
    EXPECT_EQ(away->GetComponent<LookerScript>(), nullptr);
    auto* looker = fan->GetComponent<LookerScript>();
    ASSERT_NE(looker, nullptr);
    // Drawn in 1..3.5 s, then counted down by the frames that ran after the draw (at most two of 0.01 s).
    EXPECT_GE(looker->duration, 1.0f - 0.02f - 1e-4f);
    EXPECT_LE(looker->duration, 3.5f);
    EXPECT_EQ(looker->temp, engine::Vector3(9, 1, 30));

    // Ends the wait by hand, so the hop starts without sitting through the random time.
    looker->duration = 0.0f;
    float highest = 0.0f;
    int hops = 0;
    bool wasHopping = false;
    for (int i = 0; i < 40; ++i) // 0.4 s: one hop is 0.35 s, the next wait at least 1 s
    {
        Frames(1);
        highest = std::max(highest, fan->transform().position().y);
        // Counts only the change from resting to hopping, so a hop lasting many frames counts
        // once.
        if (looker->IsHopping() && !wasHopping) ++hops;
        if (looker->IsHopping())
        {
            // The wait stays at zero during the hop; a new one is drawn only after landing.
            EXPECT_EQ(looker->duration, 0.0f);
        }
        wasHopping = looker->IsHopping();
    }
    EXPECT_EQ(hops, 1);
    // The fan stands at height 1 and rises by 0.15; the tolerance allows for the peak falling
    // between two frames.
    EXPECT_NEAR(highest, 1.15f, 0.01f);
    EXPECT_FLOAT_EQ(fan->transform().position().y, 1.0f);
    EXPECT_FALSE(looker->IsHopping());
    // After a hop of 0.35 s, about 0.05 s of the 0.4 s remain to count down the new wait; 0.06
    // leaves one frame to spare.
    EXPECT_GE(looker->duration, 1.0f - 0.06f);
    EXPECT_LE(looker->duration, 2.5f);
}

// Six points give a curve count of 2, yet both runs of 50 samples end at the third point, so the
// last three points do not shape the path.
TEST_F(SceneryTest, TheGuideCurveIsRebuiltFromItsFirstThreePoints)
{
    GameObject* root = GameObject::Create("Curve");
    auto* line = root->AddComponent<engine::LineRenderer>();
    auto* curve = root->AddComponent<CurvedPath>();
    curve->layerOrder = 3;
    const engine::Vector3 points[] = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}};
    for (const auto& p : points)
    {
        GameObject* point = GameObject::Create("Point", root);
        point->transform().SetPosition(p);
        // The curve stores addresses of transforms, so the point objects must outlive its use of
        // them.
        curve->controlPoints.push_back(&point->transform());
    }
    Frames(2);
    EXPECT_EQ(curve->lineRenderer, line);
    EXPECT_EQ(line->sortingLayer, 3);
    EXPECT_EQ(curve->curveCount, 2);
    ASSERT_EQ(curve->m_path.size(), 100u);
    EXPECT_EQ(curve->m_path[49], engine::Vector3(10, 0, 10));
    EXPECT_EQ(curve->m_path[99], engine::Vector3(10, 0, 10));
    // Sampling starts one step in, at 1/50 = 0.02, and the first point serves as both start and
    // first control point.
    EXPECT_EQ(curve->m_path[0],
              CurvedPath::CalculateCubicBezierPoint(0.02f, points[0], points[0], points[1], points[2]));
}

TEST_F(SceneryTest, AShipSailsWithinItsDelayAndKeepsRockingAfterACelebration)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState({"Idle", 1.0f, true, {}, {}});
    controller->AddBool("Run");
    GameObject* root = GameObject::Create("Ship");
    // Kept inactive while the animator is connected, so activation finds the ship complete.
    root->SetActive(false);
    auto* ship = root->AddComponent<ShipScript>();
    ship->animator =
        root->AddComponent<engine::Animator>(std::shared_ptr<const engine::AnimatorController>(controller));
    root->SetActive(true);
    // This is 1.51 s, by which time the start delay must be over.
    Frames(151);
    EXPECT_TRUE(ship->animator->GetBool("Run"));

    ship->OnObjectMove();
    Frames(700); // past the first 6 s shake: the next one has started
    // A tween still active after 7 s shows that the rocking was started again and did not end with
    // the first shake.
    EXPECT_TRUE(engine::Tweens::IsTweening(&root->transform()));
    root->SetActive(false);
    EXPECT_FALSE(ship->animator->GetBool("Run"));
}

TEST_F(SceneryTest, ConfettiBurstsWhenTheBonusTextShowsNotBefore)
{
    GameObject* root = engine::Instantiate(scenery::ConfettiPrefab("Confetti", {0, 9, 40}));
    root->SetActive(true);
    auto* confetti = root->GetComponent<ConfettiScript>();
    ASSERT_FALSE(confetti->bursts.empty());
    // Lets the new component start before the celebration is triggered.
    Frames(2);
    confetti->OnObjectMove();
    const auto bursting = [&] {
        std::size_t particles = 0;
        for (const engine::ParticleSystem* burst : confetti->bursts) particles += burst->particleCount();
        return particles;
    };
    // Stops 0.05 s short of the text delay; the ten frames further down end 0.05 s after it.
    Frames(static_cast<int>(UIManager::BONUS_TEXT_DELAY * 100) - 5);
    EXPECT_EQ(bursting(), 0u) << "the text is not shown yet";
    Frames(10);
    EXPECT_GT(bursting(), 0u);
}

TEST_F(SceneryTest, EverySeasonHasARoadPropsAndSceneryThatStartFree)
{
    const auto all = scenery::AllEnvironments();
    ASSERT_EQ(all.size(), 4u);
    GameObject* holder = GameObject::Create("Holder");
    for (const Enviroment& env : all)
    {
        SCOPED_TRACE(env.name);
        EXPECT_TRUE(env.m_roadPrefabs.IsValid());
        EXPECT_GE(env.m_obtacle.size(), 3u);
        int placed = 0;
        for (const engine::Prefab& prop : env.m_obtacle) EXPECT_FALSE(engine::Instantiate(prop, holder)->activeSelf());
        for (const engine::Prefab& other : env.m_otherObject)
        {
            GameObject* copy = engine::Instantiate(other, holder);
            EXPECT_FALSE(copy->activeSelf());
            const auto* scenery = copy->GetComponent<OtherObject>();
            ASSERT_NE(scenery, nullptr) << other.name();
            // Counts the scenery that does not belong to a pool; each season needs at least two
            // such pieces.
            placed += scenery->isPool ? 0 : 1;
        }
        EXPECT_GE(placed, 2);
    }
    const auto themes = scenery::BuildThemes(nullptr);
    ASSERT_EQ(themes.size(), 4u);
    for (const GameObject* theme : themes) EXPECT_FALSE(theme->activeSelf());
}

} // namespace
