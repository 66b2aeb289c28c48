/*
 * Checks the per-song difficulty choice and the results per song and difficulty, which are kept
 * together as one JSON value under a settings key of their own. The tests go through the static
 * functions and then look at the store, the captured errors or a reopened store. Several of them
 * write that value directly, to show how damaged or odd content is read: a document of the wrong
 * form is set aside with an error, while a single wrong field just counts as absent.
 */
#include "songs/DifficultyProgress.h"
#include "songs/UserDataManager.h"
#include "tests/songs/SongsTestSupport.h"

#include <fstream>

using engine::PlayerPrefs;
using Nuvari::Data::Difficulty;

namespace
{
class DifficultyProgressTest : public SongsTest
{
};

// A catalogue song is named by its file base name, an imported one by its audio's digest: any text.
const std::string SONG = "SunnyShores_01";
const std::string IMPORTED = "sha256:9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
} // namespace

TEST_F(DifficultyProgressTest, EachSongRemembersItsOwnChoiceAndStartsAtEasy)
{
    // A song with no entry reads as Easy, so Easy need not have been chosen before.
    EXPECT_EQ(DifficultyProgress::Chosen(SONG), Difficulty::Easy);
    ASSERT_TRUE(DifficultyProgress::Choose(SONG, Difficulty::SuperHard));
    ASSERT_TRUE(DifficultyProgress::Choose(IMPORTED, Difficulty::SuperEasy));
    EXPECT_EQ(DifficultyProgress::Chosen(SONG), Difficulty::SuperHard);
    EXPECT_EQ(DifficultyProgress::Chosen(IMPORTED), Difficulty::SuperEasy);
    EXPECT_EQ(DifficultyProgress::Chosen("FrostParade_02"), Difficulty::Easy);

    // Across a restart of the store.
    PlayerPrefs::Close();
    // Reopening the store from the same folder shows that the choice was written to disk and not
    // just held in memory.
    PlayerPrefs::Open(engine::DataFolder::Get());
    EXPECT_EQ(DifficultyProgress::Chosen(SONG), Difficulty::SuperHard);
    // The default must also be storable as a choice: Easy has to replace the SuperHard saved
    // earlier.
    ASSERT_TRUE(DifficultyProgress::Choose(SONG, Difficulty::Easy));
    EXPECT_EQ(DifficultyProgress::Chosen(SONG), Difficulty::Easy);
}

TEST_F(DifficultyProgressTest, TheChoiceGoesRoundEveryDifficultyInOrder)
{
    // The five pairs form a closed ring: each "to" is the next "from", and the last one wraps from
    // SuperHard back to SuperEasy.
    const struct
    {
        Difficulty from, to;
    } cases[] = {{Difficulty::SuperEasy, Difficulty::Easy},
                 {Difficulty::Easy, Difficulty::Normal},
                 {Difficulty::Normal, Difficulty::Advanced},
                 {Difficulty::Advanced, Difficulty::SuperHard},
                 {Difficulty::SuperHard, Difficulty::SuperEasy}};
    for (const auto& c : cases) EXPECT_EQ(DifficultyProgress::Next(c.from), c.to) << ToString(c.from);
}

TEST_F(DifficultyProgressTest, BestScoreAndStarsNeverFallAndEachDifficultyKeepsItsOwn)
{
    EXPECT_EQ(DifficultyProgress::ResultOf(SONG, Difficulty::Normal).m_bestScore, 0);
    ASSERT_TRUE(DifficultyProgress::RecordScore(SONG, Difficulty::Normal, 800));
    ASSERT_TRUE(DifficultyProgress::RecordStarRate(SONG, Difficulty::Normal, 3));
    // A worse second run: m_score follows the latest result and drops to 500, while the best score
    // stays at 800 and the one star does not replace the three.
    ASSERT_TRUE(DifficultyProgress::RecordScore(SONG, Difficulty::Normal, 500));
    ASSERT_TRUE(DifficultyProgress::RecordStarRate(SONG, Difficulty::Normal, 1));
    const DifficultyResult normal = DifficultyProgress::ResultOf(SONG, Difficulty::Normal);
    EXPECT_EQ(normal.m_score, 500);
    EXPECT_EQ(normal.m_bestScore, 800);
    EXPECT_EQ(normal.m_starRate, 3);
    EXPECT_TRUE(normal.m_isCompleted);

    const DifficultyResult hard = DifficultyProgress::ResultOf(SONG, Difficulty::SuperHard);
    EXPECT_EQ(hard.m_bestScore, 0);
    EXPECT_FALSE(hard.m_isCompleted);
    // Same difficulty, other song: a result belongs to the pair of song and difficulty, not to the
    // difficulty alone.
    EXPECT_EQ(DifficultyProgress::ResultOf(IMPORTED, Difficulty::Normal).m_bestScore, 0);
}

TEST_F(DifficultyProgressTest, TheProgressDocumentIsNeitherReadNorWritten)
{
    MakeCatalogue({Song(1, true)});
    UserDataManager* store = MakeStore();
    ASSERT_NE(store->m_userData, nullptr);
    // Taken after the store has set itself up, so that a change seen below could come only from
    // the three difficulty calls.
    const std::string document = PlayerPrefs::GetString("SpindleRushData");
    ASSERT_TRUE(DifficultyProgress::Choose(SONG, Difficulty::Advanced));
    ASSERT_TRUE(DifficultyProgress::RecordScore(SONG, Difficulty::Advanced, 120));
    ASSERT_TRUE(DifficultyProgress::RecordStarRate(SONG, Difficulty::Advanced, 2));
    EXPECT_EQ(PlayerPrefs::GetString("SpindleRushData"), document);
    EXPECT_TRUE(PlayerPrefs::HasKey(DifficultyProgress::KEY));
}

TEST_F(DifficultyProgressTest, AValueThatCannotBeReadIsKeptAsideAndTheChoiceStartsAgain)
{
    // Three kinds of damage that must be handled alike: JSON that breaks off, valid JSON that is
    // an array where an object is needed, and text that is not JSON at all.
    for (const char* damaged : {"{\"songs\":", "[1,2]", "not json"})
    {
        ASSERT_TRUE(PlayerPrefs::SetString(DifficultyProgress::KEY, damaged));
        // Cleared in each round, so the count of 1 below belongs to this damaged value alone.
        errors.clear();
        EXPECT_EQ(DifficultyProgress::Chosen(SONG), Difficulty::Easy) << damaged;
        EXPECT_EQ(CountLines(errors, "The difficulty progress could not be read; it was kept under "
                                     "SpindleRushDifficulty.unreadable-"),
                  1)
            << damaged;
        // Once the damaged value is out of the way the key must take new choices. The next round
        // then overwrites this good value with damage again.
        ASSERT_TRUE(DifficultyProgress::Choose(SONG, Difficulty::Normal));
        EXPECT_EQ(DifficultyProgress::Chosen(SONG), Difficulty::Normal) << damaged;
    }
}

// In a store that cannot be written (here: no folder for its file) the damaged value is kept aside and removed
// for the session only: the log says that it is still on the disk, and it is kept aside once, not at every read.
TEST_F(DifficultyProgressTest, AValueThatCannotBeReadIsSaidToStayOnTheDiskOfAStoreThatCannotBeWritten)
{
    std::ofstream(temp / "not-a-folder") << "x";
    PlayerPrefs::Open(temp / "not-a-folder");
    // The write reports failure, yet the value stays in memory, which is what gives the reads
    // below something damaged to find.
    ASSERT_FALSE(PlayerPrefs::SetString(DifficultyProgress::KEY, "not json")) << "a store in memory";
    errors.clear();
    EXPECT_EQ(DifficultyProgress::Chosen(SONG), Difficulty::Easy);
    // The first read removed the value from memory, so this one finds nothing and must not report
    // it again: the counts below stay at 1.
    EXPECT_EQ(DifficultyProgress::Chosen(SONG), Difficulty::Easy);
    EXPECT_EQ(CountLines(errors, "The difficulty progress could not be read; it was kept under "), 1);
    EXPECT_EQ(CountLines(errors, "The difficulty progress that could not be read is still on the disk (the "
                                 "settings store " +
                                     temp / "not-a-folder/" + PlayerPrefs::FILE_NAME +
                                     " cannot be written, so the deletion lasts only until the game closes)"),
              1);
}

TEST_F(DifficultyProgressTest, UnknownNamesAndWrongTypesReadAsNothingChosenOrPlayed)
{
    // "A" names a difficulty that does not exist, "B" has a number where a name belongs, "C" holds
    // its score as text, and "D" is a number instead of an object. The document as a whole is
    // sound, so nothing is set aside and no error is logged.
    ASSERT_TRUE(PlayerPrefs::SetString(
        DifficultyProgress::KEY,
        R"({"songs":{"A":{"chosen":"Impossible"},"B":{"chosen":3},"C":{"results":{"Normal":{"m_bestScore":"9"}}},"D":7}})"));
    for (const char* song : {"A", "B", "C", "D"})
    {
        EXPECT_EQ(DifficultyProgress::Chosen(song), Difficulty::Easy) << song;
        EXPECT_EQ(DifficultyProgress::ResultOf(song, Difficulty::Normal).m_bestScore, 0) << song;
    }
    EXPECT_TRUE(errors.empty());
}
