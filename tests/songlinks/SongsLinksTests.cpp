/*
 * Checks that the two links are thin views over the stores: they answer with defaults while no
 * store exists, and afterwards with what the stores hold at the moment of asking. The tests build
 * the stores by hand as components on game objects, then ask through freshly made links.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/DeferAwake.h"
#include "engine/core/GameObject.h"
#include "songlinks/SongsLinks.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"
#include "tests/engine/core/EngineTestFixture.h"

namespace
{
class SongsLinksTest : public EngineTest
{
protected:
    /// A catalogue of one song, made without loading the shipped one.
    static void UseCatalogueOfSongOne()
    {
        // The factory's Awake waits until the end of this scope, by which time its song list is
        // filled.
        engine::DeferAwake defer;
        SongData song;
        song.m_id = 1;
        song.m_name = "Song1_01";
        auto* factory = engine::GameObject::Create("SongDataFactory")->AddComponent<SongDataFactory>();
        factory->m_listSongData = {song};
    }
};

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
    UseCatalogueOfSongOne();
    auto* store = engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
    store->m_userData = std::make_unique<UserData>();
    // Both values differ from the defaults of the test above (sound on, song 0), so a link that
    // ignored the store would fail here.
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
    // The clip is set on the factory's own entry, and the same link object is asked again. It must
    // therefore go back to the factory and not keep its earlier answer.
    SongDataFactory::Instance()->GetSongDataByID(1)->m_audioClip = engine::AudioClip::FromPcm(std::move(pcm)).Value();
    EXPECT_NE(catalogue.GetSongDataByID(1)->m_audioClip, nullptr);
    EXPECT_EQ(catalogue.GetSongDataByID(2), std::nullopt);
}
} // namespace
