/*
 * Runs the song menu as a player would use it and checks its rows, unlocking, previews, title,
 * scrolling, downloads and difficulty choice. A test usually sets a small catalogue first, because
 * StartMenu builds the rows from it, then taps a row's buttons and lets simulated time pass.
 * Results are read from the row's widgets, the saved data, the stored text and the trace, so a
 * change that reaches the screen but not the save shows up. Tests that write into a saved record
 * directly call LoadDataShowUI before they look at the row again.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/VoskHelper.h"
#include "game/MapData.h"
#include "screens/menu/RowDifficulty.h"
#include "screens/shared/SaveProblemNotice.h"
#include "songs/DifficultyProgress.h"
#include "tests/screens/ScreensTestSupport.h"
#include "ui/ScrollOcclusion.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
// Builds a mono clip of the given length from one constant sample value, since the previews need
// something with a duration and not a real sound. The length comes from the sample count: 30 s at
// 22050 samples a second makes 661500 samples.
std::shared_ptr<engine::AudioClip> Tone(float seconds)
{
    engine::PcmData pcm;
    pcm.sampleRate = 22050;
    pcm.channels = 1;
    pcm.samples.assign(static_cast<std::size_t>(seconds * 22050.0f), 1000);
    return engine::AudioClip::FromPcm(std::move(pcm)).Value();
}

// Adds nothing to ScreensTest; it gives these tests a suite name of their own.
class MenuTest : public ScreensTest
{
};
} // namespace

TEST_F(MenuTest, RowsShowEveryLockState)
{
    // One song for each lock state: open, for gems, for a video and by level.
    UseCatalogue({Song(1, true), Song(2, false, UnlockType::Gem, 300), Song(3, false, UnlockType::VideoAds),
                  Song(4, false, UnlockType::Level)});
    StartMenu();
    ASSERT_EQ(Menu()->m_listSongInfoUI.size(), 4u);

    // What one row should show: which of its three buttons, and whether the lock group stands in
    // place of the unlock group. The two groups exclude each other, so one flag covers both.
    struct Expect
    {
        int id;
        bool play, gem, video, lockGroup;
    };
    for (const Expect& e : std::vector<Expect>{{1, true, false, false, false},
                                               {2, false, true, false, true},
                                               {3, false, false, true, true},
                                               {4, false, false, false, true}})
    {
        SongInfoUIElement* row = Row(e.id);
        SCOPED_TRACE(e.id);
        EXPECT_EQ(Shown(row->m_btnPlay), e.play);
        EXPECT_EQ(Shown(row->m_btnGemUnlock), e.gem);
        EXPECT_EQ(Shown(row->m_btnVideoUnlock), e.video);
        EXPECT_EQ(row->m_groupLock->activeSelf(), e.lockGroup);
        EXPECT_EQ(row->m_groupUnlock->activeSelf(), !e.lockGroup);
        EXPECT_EQ(SpriteOf(row->m_imgBar), e.lockGroup ? "ui/song_row_locked" : "ui/song_row");
        // The text field that reports downloads in other tests carries the lock line while the row
        // is locked.
        if (e.lockGroup)
        {
            EXPECT_EQ(row->m_tmpDownloading->text(), "Watch video to unlock");
        }
    }
    EXPECT_EQ(Row(2)->m_tmpGemUnlock->text(), "300");

    // Best score and stars come from the saved record.
    SongDataSave* saved = UserDataManager::Instance()->GetSongDataSaveByID(1);
    saved->m_bestScore = 4321;
    saved->m_starRate = 2;
    // The row doesn't follow the record by itself; this call reads it again. A star is full while
    // its index is below the rate, so a rate of 2 fills stars 0 and 1.
    Row(1)->LoadDataShowUI();
    EXPECT_EQ(Row(1)->m_tmpBestScore->text(), "4321");
    EXPECT_EQ(SpriteOf(Row(1)->m_listImgStar[0]), "ui/star_full");
    EXPECT_EQ(SpriteOf(Row(1)->m_listImgStar[1]), "ui/star_full");
    EXPECT_EQ(SpriteOf(Row(1)->m_listImgStar[2]), "ui/star_empty");
}

TEST_F(MenuTest, StarsStandClearOfTheBottomBordersOfTheirPlates)
{
    // No catalogue is set, so the rows measured are those of the shipped songs.
    StartMenu();
    // A plate's picture ends in its border and, for a row's bar, a shadow below it: the lowest 15 %.
    const auto clear = [](const engine::ui::Image& star, const engine::ui::Image& plate) {
        // Corner 0 is at the bottom and corner 1 at the top of the same side, so their difference
        // is the plate's height. For a plate from 100 to 200 the star's lower edge must be at 115
        // or higher.
        const auto s = star.rectTransform().GetWorldCorners(), p = plate.rectTransform().GetWorldCorners();
        return s[0].y >= p[0].y + 0.15f * (p[1].y - p[0].y);
    };
    const auto* title = VoskHelper::FindChildRecursive<engine::ui::Image>(Menu()->gameObject(), "TitlePlate");
    ASSERT_NE(title, nullptr);
    for (const engine::ui::Image* star : Menu()->m_listStar) EXPECT_TRUE(clear(*star, *title)) << "the title's";
    for (const SongInfoUIElement* row : Menu()->m_listSongInfoUI)
        for (const engine::ui::Image* star : row->m_listImgStar)
            EXPECT_TRUE(clear(*star, *row->m_imgBar)) << "row " << row->m_id;
}

TEST_F(MenuTest, GemUnlockSpendsThePriceOnlyWhenTheBalanceCoversIt)
{
    UseCatalogue({Song(1, true), Song(2, false, UnlockType::Gem, 300)});
    StartMenu();
    // The price is 300, so 200 must leave both the balance and the lock as they were, and 1000
    // must leave 700.
    Saved().m_gem = 200;
    Tap(Row(2)->m_btnGemUnlock);
    EXPECT_EQ(Saved().m_gem, 200);
    EXPECT_FALSE(UserDataManager::Instance()->GetSongDataSaveByID(2)->m_isUnlock);

    Saved().m_gem = 1000;
    Tap(Row(2)->m_btnGemUnlock);
    Frames(30);
    EXPECT_EQ(Saved().m_gem, 700);
    EXPECT_TRUE(Shown(Row(2)->m_btnPlay));
    EXPECT_FALSE(Shown(Row(2)->m_btnGemUnlock));
    EXPECT_FALSE(Shown(Row(2)->m_tmpDownloading)) << "the lock line goes with the lock";
    EXPECT_EQ(SceneName(), "Menu") << "a gem unlock does not start play";
    // Saved at once, in the stored document.
    EXPECT_NE(engine::PlayerPrefs::GetString("SpindleRushData").find("\"m_gem\":700"), std::string::npos);
    // Asking for exactly one record also catches a tap that is charged or reported twice.
    EXPECT_EQ(TraceCount({"\"gems\"", "\"before\":1000", "\"after\":700"}), 1u);
    EXPECT_EQ(TraceCount({"\"unlock\"", "\"song\":2", "gems"}), 1u);
}

TEST_F(MenuTest, VideoUnlockOnlyAfterTheWholeAdvertisement)
{
    UseCatalogue({Song(1, true), Song(3, false, UnlockType::VideoAds)});
    StartMenu();
    // Without this wait the later tap could fail merely because no video was ready, which would
    // hide what the test is after.
    Seconds(3.5f); // the network's first rewarded video has loaded

    // Offline: only the log line.
    backend.reachability().Set(engine::NetworkReachability::NotReachable);
    Tap(Row(3)->m_btnVideoUnlock);
    Frames(3);
    EXPECT_TRUE(Logged("Error Connected!!!"));
    EXPECT_FALSE(AdNetwork().IsPageOpen());

    // The video cannot be closed before its end: nothing is unlocked meanwhile.
    backend.reachability().Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Tap(Row(3)->m_btnVideoUnlock);
    Frames(3);
    ASSERT_TRUE(AdNetwork().IsVideoPlaying());
    Seconds(1.0f);
    // An early close has to be ignored: the video goes on playing and gives no reward.
    AdNetwork().Close();
    Frames(3);
    EXPECT_TRUE(AdNetwork().IsVideoPlaying());
    EXPECT_FALSE(UserDataManager::Instance()->GetSongDataSaveByID(3)->m_isUnlock);

    // Watched to the end and closed: unlocked, saved, and play starts.
    Seconds(static_cast<float>(LocalAdNetwork::Config().video) - 0.8f);
    EXPECT_FALSE(AdNetwork().IsVideoPlaying());
    EXPECT_FALSE(UserDataManager::Instance()->GetSongDataSaveByID(3)->m_isUnlock) << "the reward comes with the close";
    AdNetwork().Close();
    Frames(3);
    EXPECT_TRUE(UserDataManager::Instance()->GetSongDataSaveByID(3)->m_isUnlock);
    // Unlike the gem unlock, this one also makes the song the current one, and the scene changes
    // to play.
    EXPECT_EQ(Saved().m_songIndex, 3);
    EXPECT_EQ(TraceCount({"\"unlock\"", "\"song\":3", "video"}), 1u);
    EXPECT_EQ(TraceCount({"\"event\":\"ad\"", "\"kind\":\"rewarded\"", "\"step\":\"granted\""}), 1u);
    EXPECT_TRUE(RunUntil([&] { return TraceCount({"\"scene\"", "GamePlay"}) == 1; }, 30));
}

TEST_F(MenuTest, PreviewPicksTheSeasonByIdParityAndPausesAndResumes)
{
    std::vector<SongData> songs{Song(1, true), Song(2, true)};
    // With the clips set on the songs themselves, a preview has its audio at hand and the test
    // needs no download.
    songs[0].m_audioClip = Tone(30.0f);
    songs[1].m_audioClip = Tone(30.0f);
    UseCatalogue(songs);
    StartMenu();
    MenuManager* manager = MenuManager::Instance();

    // Song 2 has an even id and brings winter; song 1, tapped later, is odd and brings summer.
    Tap(Row(2)->m_btnPreview);
    Frames(10);
    EXPECT_EQ(MapData::Instance()->m_typeRoad, MapData::TypeRoad::Winter);
    EXPECT_EQ(SpriteOf(Menu()->m_bg), "ui/bg_winter");
    EXPECT_TRUE(Row(2)->IsPlaying());
    EXPECT_TRUE(manager->m_audioSourceMusic->isPlaying());

    Tap(Row(1)->m_btnPreview);
    Frames(10);
    EXPECT_EQ(MapData::Instance()->m_typeRoad, MapData::TypeRoad::Summer);
    EXPECT_EQ(SpriteOf(Menu()->m_discTrans), "ui/disc_summer");
    EXPECT_TRUE(Row(1)->IsPlaying());
    EXPECT_FALSE(Row(2)->IsPlaying()) << "one row plays at a time";

    Seconds(1.0f);
    Tap(Row(1)->m_btnPreview);
    EXPECT_FALSE(manager->m_audioSourceMusic->isPlaying());
    EXPECT_EQ(SpriteOf(Row(1)->m_imgSongStatus), "ui/icon_play");
    // More than a second has been played by now, so a preview that began again from the start
    // would miss the 0.3 s tolerance below.
    const double paused = manager->m_audioSourceMusic->time();
    Tap(Row(1)->m_btnPreview);
    Frames(10);
    EXPECT_TRUE(manager->m_audioSourceMusic->isPlaying());
    EXPECT_NEAR(manager->m_audioSourceMusic->time(), paused, 0.3) << "the same song resumes where it stopped";
}

TEST_F(MenuTest, OpeningSongOnlyOnAFirstLaunchAndMutedWhenMusicIsOff)
{
    std::vector<SongData> songs{Song(1, true)};
    songs[0].m_audioClip = Tone(30.0f);
    UseCatalogue(songs);
    StartMenu();
    engine::AudioSource* music = MenuManager::Instance()->m_audioSourceMusic;
    // Silence here and sound 0.4 s later bracket the short delay before the opening song.
    Seconds(0.3f);
    EXPECT_FALSE(music->isPlaying());
    Seconds(0.4f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->mute());

    // Music off and a song already chosen: the next launch starts muted and plays no opening song.
    UserDataManager::Instance()->ToggleMusic();
    // Choosing a song is what makes the next start no longer count as a first launch.
    UserDataManager::Instance()->ChangeSongIndex(1);
    Row(1)->PlayPreview(); // the menu leaves the current song's preview running; stop it
    engine::SceneManager::LoadScene("Menu");
    Frames(3);
    // Loading the scene builds the menu again, so the source is fetched anew instead of trusting
    // the old pointer.
    music = MenuManager::Instance()->m_audioSourceMusic;
    EXPECT_TRUE(music->mute());
    Seconds(1.0f);
    // The current song's row previews it (muted); no opening song starts on top of it.
    EXPECT_TRUE(Row(1)->IsPlaying());
    EXPECT_TRUE(music->mute());
}

TEST_F(MenuTest, DerivedTitleAndItsScroll)
{
    // The part from the underscore on is dropped and a space goes before each capital but the
    // first: "WinterWaltz_04" becomes "WinterWaltz", then "Winter Waltz". A name without an
    // underscore is kept whole.
    EXPECT_EQ(MainMenu::DerivedTitle("WinterWaltz_04"), "Winter Waltz");
    EXPECT_EQ(MainMenu::DerivedTitle("ABc_1"), "A Bc");
    EXPECT_EQ(MainMenu::DerivedTitle("Plain"), "Plain");

    UseCatalogue({Song(1, true)});
    StartMenu();
    SongDataSave shortTitle;
    // The two titles sit on either side of the limit, with the inserted space counted: 10 + 1 + 4
    // makes 15 and stays still, one letter more makes 16 and scrolls.
    shortTitle.m_name = "AbcdefghijAbcd_01"; // "Abcdefghij Abcd": 15 letters
    Menu()->SetSongCurrent(shortTitle);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Menu()->m_tmpSongName->rectTransform().anchoredPosition().x, 0.0f);
    SongDataSave longTitle;
    longTitle.m_name = "AbcdefghijAbcde_01"; // 16
    Menu()->SetSongCurrent(longTitle);
    Frames(1);
    // The long title starts 640 units to the right and moves in. Five seconds later it must be
    // near 0, with 20 units allowed for motion.
    EXPECT_NEAR(Menu()->m_tmpSongName->rectTransform().anchoredPosition().x, 640.0f, 1.0f);
    Seconds(5.0f);
    EXPECT_NEAR(Menu()->m_tmpSongName->rectTransform().anchoredPosition().x, 0.0f, 20.0f);
}

TEST_F(MenuTest, PreviewDownloadsShowProgressAndAFailureSaysSo)
{
    // No such files on the song server: every attempt fails.
    UseCatalogue({Song(1, true), Song(7, true)});
    StartMenu();
    SongInfoUIElement* row = Row(7);
    Tap(row->m_btnPreview);
    EXPECT_EQ(row->m_tmpDownloading->text(), "Downloading...");
    // While a download runs, the progress text appears and the row's unlock group gives way to it.
    EXPECT_TRUE(Shown(row->m_tmpProgress));
    EXPECT_EQ(row->m_tmpProgress->text().back(), '%');
    EXPECT_FALSE(row->m_groupUnlock->activeSelf());
    // Waits for the factory to report the failure, as the time it takes isn't fixed. The frames
    // that follow let the row pick up that state.
    ASSERT_TRUE(RunUntil([&] { return SongDataFactory::Instance()->GetDownloadState(7).m_isFailed; }));
    Frames(2);
    EXPECT_EQ(row->m_tmpDownloading->text(), "Download failed - tap the disc to retry");
    EXPECT_FALSE(Shown(row->m_tmpProgress));
    // Another press asks again.
    Tap(row->m_btnPreview);
    EXPECT_EQ(row->m_tmpDownloading->text(), "Downloading...");
}

TEST_F(MenuTest, AFreshInstallWithoutTheFirstSongsAudioGreetsWithNothingAndFetchesNothing)
{
    StartMenu(); // the shipped catalogue, nothing cached
    // Far longer than the opening song's delay, which is over within 0.7 s in the test above, so
    // silence here can't just mean that it is too early.
    Seconds(3.0f);
    EXPECT_FALSE(MenuManager::Instance()->m_audioSourceMusic->isPlaying());
    const SongDownloadState first = SongDataFactory::Instance()->GetDownloadState(1);
    // Both flags are needed: a download started unasked might be running still or might have
    // failed already.
    EXPECT_FALSE(first.IsDownloading() || first.m_isFailed) << "no download without a tap";
    EXPECT_FALSE(std::filesystem::exists(SongDataFactory::CachedFilePath("SunnyShores_01", ".mp3")));
}

TEST_F(MenuTest, TheSongListSwitchesOffRowsScrolledFarOutOfView)
{
    std::vector<SongData> songs;
    // Enough rows that the first and the last can't be near the view together.
    for (int id = 1; id <= 24; ++id) songs.push_back(Song(id, true));
    UseCatalogue(songs);
    StartMenu();
    Seconds(1.0f);
    ASSERT_EQ(Menu()->m_scrollView->Items().size(), 24u);
    EXPECT_TRUE(Row(1)->gameObject()->activeSelf());
    // Kept to show that switching rows off doesn't make the list close up and move the others.
    const float firstY = Row(1)->transform().localPosition().y;
    // 0 is the bottom of the list and 1 the top, so this jumps from the first row to the last.
    Menu()->m_scrollRect->SetVerticalNormalizedPosition(0.0f);
    Seconds(0.5f);
    EXPECT_FALSE(Row(1)->gameObject()->activeSelf()) << "far above the view";
    EXPECT_TRUE(Row(24)->gameObject()->activeSelf());
    Menu()->m_scrollRect->SetVerticalNormalizedPosition(1.0f);
    Seconds(0.5f);
    EXPECT_TRUE(Row(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Row(24)->gameObject()->activeSelf()) << "far below the view";
    EXPECT_FLOAT_EQ(Row(1)->transform().localPosition().y, firstY) << "rows keep their places";
}

TEST_F(MenuTest, ASongsDiscGrowsWhileHeldAndShrinksBackOnRelease)
{
    UseCatalogue({Song(1, true)});
    StartMenu();
    Seconds(0.5f);
    engine::Transform& disc = Row(1)->m_btnPreview->transform();
    // Brings the layout up to date before the corners are read, because the touch position is
    // computed from them.
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto corners = Row(1)->m_btnPreview->GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
    engine::ScriptedEvent touch;
    touch.kind = engine::ScriptedEvent::Kind::PointerDown;
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the disc.
    touch.position = {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    // Press and release are injected separately because the disc's size has to be checked while
    // the finger is still down.
    backend.Inject(touch);
    Seconds(0.3f);
    EXPECT_NEAR(disc.localScale().x, 1.1f, 0.01f);
    // The position is left as it was, so the release lands on the same disc as the press.
    touch.kind = engine::ScriptedEvent::Kind::PointerUp;
    backend.Inject(touch);
    Seconds(0.3f);
    EXPECT_NEAR(disc.localScale().x, 1.0f, 0.01f);
}

TEST_F(MenuTest, ProgressThatCannotBeSavedIsToldOnceOnThePageShowing)
{
    StartMenu();
    const auto* notice = engine::FindObjectOfType<SaveProblemNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShown());
    // The disk stops taking writes: the store works in memory (a file stands where its folder should be).
    std::ofstream(temp / "blocked") << "x";
    engine::PlayerPrefs::Open(temp / "blocked");
    // Any change that is saved would do; the toggle is simply a short way to cause a write.
    UserDataManager::Instance()->ToggleMusic();
    Frames(2);
    ASSERT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->m_tmpMessage->text(), UserDataManager::SAVE_PROBLEM_MESSAGE);
    Seconds(SaveProblemNotice::SHOWN_SECONDS + 0.5f);
    EXPECT_FALSE(notice->IsShown());
    // A second save that fails the same way, made after the notice has gone, must not bring it
    // back. It also returns music to on, which the last line checks.
    UserDataManager::Instance()->ToggleMusic();
    Frames(2);
    EXPECT_FALSE(notice->IsShown()) << "once a session";
    EXPECT_TRUE(UserDataManager::Instance()->m_userData->m_music) << "the game goes on with what the player chose";
}

TEST_F(MenuTest, ARowsDifficultyGoesRoundByTapsAndTheRowShowsThatDifficultysBest)
{
    using Nuvari::Data::Difficulty;
    UseCatalogue({Song(1, true), Song(2, true), Song(3, false, UnlockType::Gem, 300)});
    // Scores for Normal go into DifficultyProgress under the song's name, while the Easy ones are
    // set in the saved record below. The different numbers show which of the two places the row
    // reads.
    ASSERT_TRUE(DifficultyProgress::RecordScore("Song1_01", Difficulty::Normal, 777));
    ASSERT_TRUE(DifficultyProgress::RecordStarRate("Song1_01", Difficulty::Normal, 2));
    StartMenu();
    SongDataSave* saved = UserDataManager::Instance()->GetSongDataSaveByID(1);
    saved->m_bestScore = 4321;
    saved->m_starRate = 3;
    Row(1)->LoadDataShowUI();
    RowDifficulty* choice = Row(1)->GetComponent<RowDifficulty>();
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(Shown(Row(3)->GetComponent<RowDifficulty>()->m_btnDifficulty)) << "a locked song has no choice";

    // One full round of the choice, with Easy at both ends. Difficulties without a recorded run
    // show a score of 0 and no full stars.
    const struct
    {
        const char* shown;
        const char* best;
        int stars;
    } round[] = {{"Easy", "4321", 3},   {"Normal", "777", 2},  {"Advanced", "0", 0},
                 {"SuperHard", "0", 0}, {"SuperEasy", "0", 0}, {"Easy", "4321", 3}};
    for (std::size_t i = 0; i < std::size(round); ++i)
    {
        // The first entry is checked as the row stands, before a tap, so six entries take five
        // taps, the number of clicks the trace must hold.
        if (i > 0) Tap(choice->m_btnDifficulty);
        SCOPED_TRACE(round[i].shown);
        EXPECT_EQ(choice->m_tmpDifficulty->text(), round[i].shown);
        EXPECT_EQ(Row(1)->m_tmpBestScore->text(), round[i].best);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(SpriteOf(Row(1)->m_listImgStar[s]), s < round[i].stars ? "ui/star_full" : "ui/star_empty");
    }
    EXPECT_EQ(TraceCount({"\"click\"", "\"ButtonDifficulty\"", "\"song\":1"}), 5u);

    // Remembered per song, also when the menu is built again.
    Tap(choice->m_btnDifficulty);
    EXPECT_EQ(DifficultyProgress::Chosen("Song1_01"), Difficulty::Normal);
    // Song 2 was never tapped: it stays on Easy, which shows that the choice isn't shared between
    // songs.
    EXPECT_EQ(DifficultyProgress::Chosen("Song2_02"), Difficulty::Easy);
    // Fills the row afresh from stored data, so the label has to come from the remembered choice
    // and not from the last tap.
    Row(1)->LoadDataShowUI();
    EXPECT_EQ(choice->m_tmpDifficulty->text(), "Normal");
    EXPECT_EQ(Row(2)->GetComponent<RowDifficulty>()->m_tmpDifficulty->text(), "Easy");
}
