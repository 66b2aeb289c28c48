// What a full-screen advertisement over the play scene does to the run: the click that closes it is not
// the run's first touch.

#include "ads/network/LocalAdPage.h"
#include "engine/core/Input.h"
#include "foundation/VoskHelper.h"
#include "game/SnowGamePlayManager.h"
#include "screens/play/UIGameComplete.h"
#include "screens/shared/UILoading.h"
#include "tests/screens/ScreensTestSupport.h"

namespace
{
using GameState = SnowGamePlayManager::GameState;

class AdsOverTheRunTest : public ScreensTest
{
protected:
    static SnowGamePlayManager* Controller() { return SnowGamePlayManager::Instance(); }
    static bool LoadingGone()
    {
        const UILoading* loading = ScreenPage::GetMenu<UILoading>();
        return SceneName() == "GamePlay" && Controller() && loading && !loading->IsShown();
    }
    void Touch(engine::Vector2 at)
    {
        for (const auto kind : {engine::ScriptedEvent::Kind::PointerDown, engine::ScriptedEvent::Kind::PointerUp})
        {
            engine::ScriptedEvent event;
            event.kind = kind;
            event.position = at;
            backend.Inject(event);
            Frames(2);
        }
    }
    /// Song 2 played to its result page by losing every life and letting the revive time out.
    void ReachResult()
    {
        StartMenu();
        Row(2)->PlayGame();
        ASSERT_TRUE(RunUntil(LoadingGone));
        Touch({360, 400});
        ASSERT_EQ(Controller()->m_gameState, GameState::PLAYING);
        while (Controller()->m_lives > 0) Controller()->PlayerHit();
        Seconds(4.5f);
        ASSERT_TRUE(ScreenPage::GetMenu<UIGameComplete>()->IsShown());
        Seconds(1.5f);
    }
    std::size_t TraceIndex(const std::vector<std::string>& parts) const
    {
        for (std::size_t i = 0; i < trace.size(); ++i)
        {
            bool all = true;
            for (const std::string& part : parts) all = all && trace[i].find(part) != std::string::npos;
            if (all) return i;
        }
        return trace.size();
    }
    engine::ui::Button* AdClose() const
    {
        return VoskHelper::FindChildRecursive<engine::ui::Button>(AdNetwork().Page()->gameObject(), "ButtonClose");
    }
};

TEST_F(AdsOverTheRunTest, TheClickThatClosesTheReplaysInterstitialDoesNotStartTheRun)
{
    ReachResult();
    ScreenPage::GetMenu<UIGameComplete>()->Click("ButtonReplay");
    ASSERT_TRUE(RunUntil([this] { return LoadingGone() && AdNetwork().IsPageOpen(); }, 600));
    trace.clear();
    Tap(AdClose());
    Frames(30);
    EXPECT_FALSE(AdNetwork().IsPageOpen());
    EXPECT_EQ(Controller()->m_gameState, GameState::LOADING) << "the close is no touch on the road";
    EXPECT_EQ(TraceIndex({"\"start\""}), trace.size());

    Touch({360, 400});
    EXPECT_EQ(Controller()->m_gameState, GameState::PLAYING);
    EXPECT_LT(TraceIndex({"\"interstitial\"", "\"closed\""}), TraceIndex({"\"start\""}));
}
} // namespace
