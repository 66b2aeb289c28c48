// The game's own advertisements: what they offer, and where their button takes the player.

#include "ads/network/LocalAdPage.h"
#include "foundation/VoskHelper.h"
#include "game/SnowGamePlayManager.h"
#include "screens/menu/UISelectBG.h"
#include "screens/play/UIGameComplete.h"
#include "screens/shared/UILoading.h"
#include "tests/screens/ScreensTestSupport.h"

namespace
{
// Runs interstitials through the real request path and taps their button, then checks where the
// player lands. The first test stays on the menu and compares four ads in a row with the one song
// and the one background it has prepared. The second asks from the play scene, so the landing is
// checked only after the menu scene is back.
class HouseAdLandingTest : public ScreensTest
{
protected:
    /// An interstitial asked for as the result page asks, shown once the network has one.
    void ShowInterstitial()
    {
        AdsHandle::Instance()->OnClickIntertitialAds();
        ASSERT_TRUE(RunUntil([] { return AdNetwork().IsPageOpen(); }, 600));
        Frames(2);
    }
    void TapAdButton()
    {
        // The search starts at the ad page's own object, so a button elsewhere in the scene cannot
        // be tapped instead.
        Tap(VoskHelper::FindChildRecursive<engine::ui::Button>(AdNetwork().Page()->gameObject(), "ButtonAd"));
        Frames(2);
    }
};

TEST_F(HouseAdLandingTest, AdsOfferWhatThePlayerCanTryNextAndTheirButtonGoesThere)
{
    StartMenu();
    UserDataManager::Instance()->ChangeSongIndex(2); // the song just played
    // Entry 1 is unlocked here and its title read from the same index below, so the two indexes
    // must stay equal.
    Saved().m_listBackgroundSave.at(1).m_unlocked = true;
    const std::string background = HouseAd::Backgrounds().at(1).title;
    const std::string song = SongDataFactory::Instance()->GetSongDataByID(1)->m_songName;
    Seconds(3.0f); // the network's first interstitial loads
    int songs = 0;
    int backgrounds = 0;
    for (int i = 0; i < 4; ++i)
    {
        ShowInterstitial();
        // Read while the ad is still open; the title decides which landing is checked after the
        // tap.
        const std::string shown = AdNetwork().Shown().title;
        ASSERT_TRUE(shown == song || shown == background) << shown << " is neither playable nor usable now";
        TapAdButton();
        EXPECT_FALSE(AdNetwork().IsPageOpen());
        UISelectBG* page = ScreenPage::GetMenu<UISelectBG>();
        if (shown == song)
        {
            ++songs;
            EXPECT_TRUE(RunUntil([] { return Row(1)->IsPlaying(); }, 300)) << "the song's row previews it";
            Row(1)->PlayPreview();
        }
        else
        {
            ++backgrounds;
            EXPECT_TRUE(page->IsShown()) << "the background page opens";
            // Left open, the page would let a later background ad pass its check without opening
            // anything.
            page->Enable(false);
        }
        Seconds(1.0f);
    }
    // Both kinds must turn up within the four rounds: three songs and one background pass, four
    // songs and none fail.
    EXPECT_GT(songs, 0);
    EXPECT_GT(backgrounds, 0);
}

TEST_F(HouseAdLandingTest, FromThePlaySceneTheButtonGoesByTheMenu)
{
    StartMenu();
    Row(1)->PlayGame();
    ASSERT_TRUE(RunUntil([] { return SceneName() == "GamePlay" && SnowGamePlayManager::Instance(); }));
    Seconds(3.0f);
    ShowInterstitial();
    TapAdButton();
    // The scene name is tested first and the menu pointer before its use, since this polls while
    // scenes change.
    ASSERT_TRUE(RunUntil([] { return SceneName() == "Menu" && Menu() && Menu()->IsShown(); }, 120));
    Frames(2);
    // The ad is closed by now, so this relies on the network still reporting the last one shown.
    const bool toSong = AdNetwork().Shown().action == "Play now";
    if (toSong)
        EXPECT_TRUE(RunUntil([] { return Row(2)->IsPlaying(); }, 300))
            << "song 1 was just chosen: the ad is for song 2";
    else
        EXPECT_TRUE(ScreenPage::GetMenu<UISelectBG>()->IsShown());
}
} // namespace
