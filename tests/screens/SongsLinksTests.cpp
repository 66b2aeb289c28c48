/*
 * Checks the two links through which a run reads the player's progress and the song catalogue:
 * with no stores created they give fallback values, and once stores exist each call reads their
 * current contents, even through a link made before a change.
 */
#include "screens/SongsLinks.h"
#include "tests/screens/ScreensTestSupport.h"

namespace
{
using SongsLinksTest = ScreensTest;

TEST_F(SongsLinksTest, BeforeTheStoresExistTheRunPlaysSongZeroWithSoundAndVibration)
{
    ProgressLink progress;
    CatalogueLink catalogue;
    EXPECT_EQ(progress.SongIndex(), 0);
    EXPECT_TRUE(progress.Sound());
    EXPECT_TRUE(progress.Vibration());
    EXPECT_FALSE(catalogue.GetSongDataByID(1).has_value());
}

TEST_F(SongsLinksTest, TheLinksGiveTheStoresAsTheyStandNow)
{
    UseCatalogue({Song(1, true)});
    auto* store = engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    // Sound off and song 1 both differ from the fallbacks, sound on and song 0, so a link that
    // missed the store would fail the expectations below.
    store->m_userData = std::make_unique<UserData>();
    store->m_userData->m_sound = false;
    store->m_userData->m_songIndex = 1;
    ProgressLink progress;
    EXPECT_FALSE(progress.Sound());
    EXPECT_EQ(progress.SongIndex(), 1);

    CatalogueLink catalogue;
    ASSERT_TRUE(catalogue.GetSongDataByID(1).has_value());
    EXPECT_EQ(catalogue.GetSongDataByID(1)->m_name, "Song1_01");
    EXPECT_EQ(catalogue.GetSongDataByID(1)->m_audioClip, nullptr);
    // A clip that arrives later is seen at the next ask.
    engine::PcmData pcm;
    pcm.sampleRate = 22050;
    pcm.channels = 1;
    pcm.samples.assign(100, 0);
    SongDataFactory::Instance()->GetSongDataByID(1)->m_audioClip = engine::AudioClip::FromPcm(std::move(pcm));
    EXPECT_NE(catalogue.GetSongDataByID(1)->m_audioClip, nullptr);
    EXPECT_EQ(catalogue.GetSongDataByID(2), std::nullopt);
}
} // namespace
