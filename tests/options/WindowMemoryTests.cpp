/*
 * Checks that the window's size, place and full-screen state carry over from one run to the next.
 * ApplyTo copies remembered options into the start-up configuration, and a WindowMemory object
 * watches the window through a callback, frame by frame. It saves once the window has stopped
 * changing for a while, and saves what is still pending when it is destroyed. Tests change the
 * fixture's window and then compare what storage holds.
 */
#include "engine/storage/PlayerPrefs.h"
#include "foundation/PlatformLog.h"
#include "options/OptionsStore.h"
#include "options/WindowMemory.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <gtest/gtest.h>

namespace
{
using engine::PlayerPrefs;
using engine::WindowRect;

class WindowMemoryTest : public ::testing::Test
{
protected:
    WindowMemoryTest()
    {
        PlayerPrefs::Open(temp.Path());
        OptionsStore::Reset();
        PlatformLog::SetEchoToStandardError(false);
    }
    /// What the next start reads.
    static GameOptions Stored()
    {
        // Without the reset, Get() would return the options in memory and a missing save would go
        // unnoticed.
        OptionsStore::Reset();
        return OptionsStore::Get();
    }
    void Frames(WindowMemory& memory, int count)
    {
        for (int i = 0; i < count; ++i) memory.OnFrame(1.0f / 60.0f, 1.0f / 60.0f);
    }

    TempFolder temp;
    ProcessStateGuard state;
    // Test bodies hand WindowMemory a callback that returns this, so a change here is what the
    // next frame sees.
    WindowState window{{300, 200, 540, 960}, false};
};
} // namespace

TEST_F(WindowMemoryTest, TheNextStartOpensTheWindowAsItWasLeft)
{
    engine::BackendConfig config{.width = 540, .height = 960};
    WindowMemory::ApplyTo(config);
    EXPECT_FALSE(config.placement) << "nothing remembered: centred at the default size";
    EXPECT_EQ(config.width, 540);

    GameOptions& options = OptionsStore::Get();
    options.m_windowWidth = 900;
    options.m_windowHeight = 700;
    options.m_fullScreen = true;
    WindowMemory::ApplyTo(config);
    EXPECT_EQ(config.width, 900);
    EXPECT_TRUE(config.fullscreen);
    EXPECT_FALSE(config.placement) << "a size without a place opens centred";
    options.m_windowX = -40;
    options.m_windowY = 25;
    WindowMemory::ApplyTo(config);
    EXPECT_EQ(config.placement, (WindowRect{-40, 25, 900, 700}));
}

TEST_F(WindowMemoryTest, AWindowIsSavedOnceItSettlesAndOnceMoreWhenTheGameEnds)
{
    {
        WindowMemory memory([this] { return window; });
        Frames(memory, 60);
        EXPECT_EQ(Stored().m_windowWidth, 540) << "the window as it opened";
        // A drag: a new size every frame is not written until it stops.
        for (int i = 0; i < 90; ++i)
        {
            // The width grows from 541 to 630, and each new value starts the wait again.
            window.placement.width = 541 + i;
            Frames(memory, 1);
        }
        EXPECT_EQ(Stored().m_windowWidth, 540);
        // With the last frame of the drag this makes 30 frames at the final width, half a second;
        // two more bring the save.
        Frames(memory, 29);
        EXPECT_EQ(Stored().m_windowWidth, 540) << "still settling";
        Frames(memory, 2);
        EXPECT_EQ(Stored().m_windowWidth, 630);
        // Nothing is written again while nothing changes.
        ASSERT_TRUE(PlayerPrefs::DeleteKey(OptionsStore::KEY));
        // The key was deleted just before, so any write in these two seconds would bring it back.
        Frames(memory, 120);
        EXPECT_FALSE(PlayerPrefs::HasKey(OptionsStore::KEY));
        // Full screen, then quitting before it settles.
        window.fullScreen = true;
        window.placement.x = 10;
        Frames(memory, 3);
    }
    // Three frames are too few to settle, so these values come from the save made as the block
    // above destroyed memory.
    const GameOptions stored = Stored();
    EXPECT_TRUE(stored.m_fullScreen);
    EXPECT_EQ(stored.m_windowX, 10);
    EXPECT_EQ(stored.m_windowY, 200);
    EXPECT_EQ(stored.m_windowHeight, 960);
}

TEST_F(WindowMemoryTest, AWindowWithNoSizeYetIsNotRemembered)
{
    window.placement = {};
    {
        WindowMemory memory([this] { return window; });
        Frames(memory, 60);
    }
    // Neither a full second of steady frames nor the end of the object may store an empty
    // rectangle.
    EXPECT_FALSE(PlayerPrefs::HasKey(OptionsStore::KEY));
}
