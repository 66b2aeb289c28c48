/*
 * Checks how the player's options are read from PlayerPrefs, repaired when damaged, and turned
 * into the values the game uses. OptionsStore holds one set of options for the whole process:
 * Get() gives a reference to it, Save() writes it, and Reset() drops it so that the next Get()
 * reads storage again. Tests therefore call Reset() after changing the stored text directly. Text
 * that can't be fully read is copied to a second key before a save replaces it.
 */
#include "engine/storage/PlayerPrefs.h"
#include "foundation/PlatformLog.h"
#include "options/OptionsJson.h"
#include "options/OptionsStore.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <gtest/gtest.h>

namespace
{
using engine::PlayerPrefs;

class OptionsStoreTest : public ::testing::Test
{
protected:
    // The stores are shared by the process, so each test opens its own folder first and then drops
    // options and desktop settings left by an earlier one. The members below are already built
    // when this body runs.
    OptionsStoreTest()
    {
        PlayerPrefs::Open(temp.Path());
        OptionsStore::Reset();
        OptionsStore::SetDesktopReducedMotion(std::nullopt);
        PlatformLog::SetEchoToStandardError(false);
    }
    TempFolder temp;
    ProcessStateGuard state;
};

TEST_F(OptionsStoreTest, NothingStoredGivesTheDefaultsAndASaveReadsBackTheSame)
{
    EXPECT_EQ(OptionsStore::Get(), GameOptions{});
    EXPECT_FALSE(PlayerPrefs::HasKey(OptionsStore::KEY));
    GameOptions& options = OptionsStore::Get();
    options.m_audioOffsetMs = -120;
    options.m_musicVolume = 35;
    options.m_reducedFlashing = true;
    options.m_windowX = -40;
    options.m_windowWidth = 900;
    ASSERT_TRUE(OptionsStore::Save());
    // A copy, because options refers to the store's own object, which Reset() is about to clear.
    const GameOptions saved = options;
    OptionsStore::Reset();
    EXPECT_EQ(OptionsStore::Get(), saved);
    EXPECT_TRUE(OptionsStore::UnreadableCopyKey().empty());
}

TEST_F(OptionsStoreTest, ADamagedValueKeepsWhatItCanKeepsTheTextAsideAndLeavesTheProgressAlone)
{
    const std::string progress = R"({"m_playerLevel":1,"m_gem":250})";
    // Fields are judged one by one. Text that is no JSON object gives all defaults, while a wrong
    // type, a fraction or a number out of range costs that field alone: 301 falls back to 0 but
    // -300, at the edge of the range, is kept, and a volume of 2.5 becomes 100.
    const struct
    {
        const char* stored;
        int offset;      // what m_audioOffsetMs reads as
        int musicVolume; // and m_musicVolume
    } cases[] = {
        {"not json at all", 0, 100},
        {"[1,2]", 0, 100},
        {R"({"m_audioOffsetMs":"fast","m_musicVolume":40})", 0, 40},
        {R"({"m_audioOffsetMs":301,"m_musicVolume":-1})", 0, 100},
        {R"({"m_audioOffsetMs":-300,"m_musicVolume":2.5,"m_fullScreen":1})", -300, 100},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(PlayerPrefs::SetString("SpindleRushData", progress));
        ASSERT_TRUE(PlayerPrefs::SetString(OptionsStore::KEY, c.stored));
        OptionsStore::Reset();
        const GameOptions& options = OptionsStore::Get();
        EXPECT_EQ(options.m_audioOffsetMs, c.offset) << c.stored;
        EXPECT_EQ(options.m_musicVolume, c.musicVolume) << c.stored;
        EXPECT_FALSE(options.m_fullScreen) << c.stored;
        const std::string kept = OptionsStore::UnreadableCopyKey();
        // rfind with position 0 can match at the very start alone, so this is a prefix test; the
        // rest of the key is left open.
        ASSERT_EQ(kept.rfind(std::string(OptionsStore::KEY) + ".unreadable-", 0), 0u) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetString(kept), c.stored);
        ASSERT_TRUE(OptionsStore::Save());
        EXPECT_EQ(PlayerPrefs::GetString("SpindleRushData"), progress) << c.stored;
        // The save must have replaced the damaged text with text that reads back with no problems.
        EXPECT_TRUE(OptionsJson::Read(PlayerPrefs::GetString(OptionsStore::KEY)).problems.empty()) << c.stored;
        // Removed so that the next case starts without a copy from this one.
        ASSERT_TRUE(PlayerPrefs::DeleteKey(kept));
    }
}

TEST_F(OptionsStoreTest, AValueStoredUnderAnotherTypeIsKeptAsideWithItsValue)
{
    ASSERT_TRUE(PlayerPrefs::SetFloat(OptionsStore::KEY, 4.5f));
    EXPECT_EQ(OptionsStore::Get(), GameOptions{});
    const std::string kept = OptionsStore::UnreadableCopyKey();
    ASSERT_FALSE(kept.empty());
    // The fallback of -1 would show a missing key, and 4.5 has an exact float form, so plain
    // equality holds.
    EXPECT_EQ(PlayerPrefs::GetFloat(kept, -1.0f), 4.5f);
}

TEST_F(OptionsStoreTest, TheSongLeadIsTheOffsetPlusTheLatencyWhenThatIsMadeUpFor)
{
    GameOptions& options = OptionsStore::Get();
    EXPECT_EQ(OptionsStore::MusicLead(0.0), 0.0);
    EXPECT_DOUBLE_EQ(OptionsStore::MusicLead(0.02), 0.02);
    // The offset is in milliseconds and the lead in seconds: -0.03 + 0.02 gives -0.01, and without
    // the latency -0.03 is left.
    options.m_audioOffsetMs = -30;
    EXPECT_DOUBLE_EQ(OptionsStore::MusicLead(0.02), -0.01);
    options.m_compensateLatency = false;
    EXPECT_DOUBLE_EQ(OptionsStore::MusicLead(0.02), -0.03);
}

TEST_F(OptionsStoreTest, ReducedFlashingFollowsTheDesktopUntilThePlayerChooses)
{
    EXPECT_FALSE(OptionsStore::ReducedFlashing());
    OptionsStore::SetDesktopReducedMotion(true);
    EXPECT_TRUE(OptionsStore::ReducedFlashing());
    // An explicit false is a choice of its own and wins over the desktop's true; an unset value
    // would follow the desktop.
    OptionsStore::Get().m_reducedFlashing = false;
    EXPECT_FALSE(OptionsStore::ReducedFlashing());
}
} // namespace
