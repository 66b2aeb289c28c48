/*
 * Tests the two ways an object is deactivated by its TimeToLive: its time runs out, or it leaves
 * the main camera's view. The fixture builds objects with either rule switched on and advances the
 * engine in fixed steps, after which the active flag tells the outcome.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/pool/TimeToLive.h"
#include "tests/engine/core/EngineTestFixture.h"

namespace
{
class TimeToLiveTest : public EngineTest
{
protected:
    // A quarter second is exact in binary, so four frames add up to 1 s without rounding and the
    // limit can be tested to the frame.
    TimeToLiveTest() : EngineTest({.fixedStep = 0.25}) {}

    // The object stays inactive until its fields are set, because activation starts the countdown
    // from timeLive.
    TimeToLive* MakeObject(float timeLive, bool hideOverCamera, engine::Vector3 position = {})
    {
        engine::GameObject* go = engine::GameObject::Create("Effect");
        go->SetActive(false);
        go->transform().SetPosition(position);
        auto* ttl = go->AddComponent<TimeToLive>();
        ttl->timeLive = timeLive;
        ttl->hideOverCamera = hideOverCamera;
        go->SetActive(true);
        return ttl;
    }

    void MakeMainCamera(engine::Vector3 position, float orthographicSize)
    {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition(position);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = orthographicSize;
    }
};

TEST_F(TimeToLiveTest, LifetimeEndsOnTheFirstFrameBeyondItAndRestartsOnActivation)
{
    TimeToLive* ttl = MakeObject(1.0f, false);
    Frames(4); // exactly 1 s
    EXPECT_TRUE(ttl->gameObject()->activeSelf());
    // The fifth frame reaches 1.25 s, the first time past the limit.
    Frames(1);
    EXPECT_FALSE(ttl->gameObject()->activeSelf());

    ttl->gameObject()->SetActive(true);
    // The counter is back at the full lifetime as soon as the object is activated, before any
    // frame runs.
    EXPECT_EQ(ttl->countTime, 1.0f);
    Frames(4);
    EXPECT_TRUE(ttl->gameObject()->activeSelf());
    Frames(1);
    EXPECT_FALSE(ttl->gameObject()->activeSelf());
}

TEST_F(TimeToLiveTest, NoLifetimeNeverEndsByTime)
{
    // A lifetime of zero means no time limit, and without a camera the view rule has nothing to
    // act on.
    TimeToLive* ttl = MakeObject(0.0f, true); // no main camera either
    Frames(200);
    EXPECT_TRUE(ttl->gameObject()->activeSelf());
}

TEST_F(TimeToLiveTest, LeavingTheMainCamerasViewDeactivates)
{
    // a = camera y 1 + half-height 5 = 6; sides at camera x 10 +- 8.
    MakeMainCamera({10, 1, -10}, 5.0f);
    struct Case
    {
        engine::Vector3 position;
        bool stays;
    };
    // Pairs on either side of each limit: x from 2 to 18, and y from -6 to 6, measured from zero
    // and not from the camera's height.
    const Case cases[] = {
        {{10, 0, 0}, true},     {{17.9f, 0, 0}, true},  {{18.1f, 0, 0}, false},
        {{2.1f, 0, 0}, true},   {{1.9f, 0, 0}, false},  {{10, 5.9f, 0}, true},
        {{10, 6.1f, 0}, false}, {{10, -5.9f, 0}, true}, {{10, -6.1f, 0}, false},
    };
    for (const Case& c : cases)
    {
        // With no lifetime, only the view rule can deactivate the object.
        TimeToLive* ttl = MakeObject(0.0f, true, c.position);
        Frames(1);
        EXPECT_EQ(ttl->gameObject()->activeSelf(), c.stays) << c.position.x << ", " << c.position.y;
        engine::Destroy(ttl->gameObject());
    }
}
} // namespace
