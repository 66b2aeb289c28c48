/*
 * Tests loading of a song's chart by name and its conversion into the notes the game spawns. Each
 * test writes a generated or broken file into its fresh data folder, calls LoadNodeData and looks
 * at what reached the sink. Missing, broken and refused files are judged by the number of
 * deliveries and the captured log lines. Repeated calls matter, since a failure must be reported
 * once and not on every attempt.
 */
#include "game/NodeManager.h"
#include "run/GeneratedChart.h"
#include "tests/game/GameTestSupport.h"

#include <filesystem>

namespace
{
class NodeManagerTest : public GameTest
{
protected:
    NodeManagerTest()
    {
        manager = engine::GameObject::Create("NodeManager")->AddComponent<NodeManager>();
        // The sink replaces the list on each delivery and counts the calls, so a repeated load
        // shows in the count even when the contents are equal.
        manager->SetNoteSink([this](std::vector<NodeData> nodes) {
            ++deliveries;
            delivered = std::move(nodes);
        });
    }

    NodeManager* manager = nullptr;
    std::vector<NodeData> delivered;
    int deliveries = 0;
};

TEST_F(NodeManagerTest, ReadsTheSongsChartFromTheWritableFolderAndConvertsItsEasyNotes)
{
    // Key 48 lies outside every band and so counts as Easy; key 62 is SuperEasy and is left out.
    WriteData("song1.bin", GeneratedChart::Make({{1.0f, 74}, {1.5f, 48}, {2.0f, 62}, {2.5f, 76}}));
    manager->LoadNodeData("song1");
    ASSERT_TRUE(manager->LastLoadDelivered());
    // Fields are index, order and time. The indices 2, 0 and 4 are the remainders of keys 74, 48
    // and 76 by 12. The order counts kept notes alone, so the last one gets 2 although it is
    // fourth in the file.
    const std::vector<NodeData> expected{{2, 0, 1.0f}, {0, 1, 1.5f}, {4, 2, 2.5f}};
    ASSERT_EQ(delivered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(delivered[i].m_index, expected[i].m_index);
        EXPECT_EQ(delivered[i].m_order, expected[i].m_order);
        EXPECT_NEAR(delivered[i].m_timeAppear, expected[i].m_timeAppear, 1e-4);
    }
    // The manager keeps the bytes as read from the file, so their number equals the file's size.
    EXPECT_EQ(manager->data.size(), std::filesystem::file_size(DataPath("song1.bin")));

    // A second load delivers a new list with the same contents.
    manager->LoadNodeData("song1");
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(delivered.size(), 3u);
}

TEST_F(NodeManagerTest, OverlappingNotesOfOneKeyComeInTheOrderOfTheirNoteOffs)
{
    // Starts at 1.0 s and 1.05 s, both 0.1 s long: the first note-off closes the later note.
    WriteData("song2.bin", GeneratedChart::Make({{1.0f, 73}, {1.05f, 73}}));
    manager->LoadNodeData("song2");
    ASSERT_EQ(delivered.size(), 2u);
    // The note-off at 1.1 s closes the note begun at 1.05 s, and the one at 1.15 s closes the note
    // from 1.0 s. Notes are listed as they close, so the times run backwards here and consumers
    // cannot assume ascending order.
    EXPECT_NEAR(delivered[0].m_timeAppear, 1.05f, 1e-3);
    EXPECT_EQ(delivered[0].m_order, 0);
    EXPECT_NEAR(delivered[1].m_timeAppear, 1.0f, 1e-3);
    EXPECT_EQ(delivered[1].m_order, 1);
}

TEST_F(NodeManagerTest, AMissingChartIsReportedOnceAndLoadedWhenItArrives)
{
    // Five attempts stand for a caller that keeps asking; the error may appear in the log for the
    // first one only.
    for (int i = 0; i < 5; ++i) manager->LoadNodeData("late");
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(CountErrors("Size Of File"), 1);

    WriteData("late.bin", GeneratedChart::Make({{1.0f, 72}}));
    manager->LoadNodeData("late");
    EXPECT_EQ(deliveries, 1);
}

TEST_F(NodeManagerTest, ABrokenChartFailsOnceAndIsParsedAgainOnlyAfterItChanged)
{
    WriteData("broken.bin", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_ANY_THROW(manager->LoadNodeData("broken"));
    // Unchanged: not decrypted again, so nothing is raised or logged.
    const std::size_t linesBefore = lines.size() + errors.size();
    // The second attempt also must not throw, so a caller that retries meets the exception once
    // per state of the file.
    EXPECT_NO_THROW(manager->LoadNodeData("broken"));
    EXPECT_EQ(lines.size() + errors.size(), linesBefore);
    EXPECT_EQ(deliveries, 0);

    WriteData("broken.bin", GeneratedChart::Make({{1.0f, 72}, {2.0f, 72}}));
    manager->LoadNodeData("broken");
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(NodeManagerTest, AChartWithoutEasyNotesDeliversNothing)
{
    // Key 100 is not an Easy note, so the file is readable but leaves an empty list, and the sink
    // is not called with that.
    WriteData("hard.bin", GeneratedChart::Make({{1.0f, 100}}));
    manager->LoadNodeData("hard");
    EXPECT_EQ(deliveries, 0);
    EXPECT_FALSE(manager->LastLoadDelivered());
}

TEST_F(NodeManagerTest, EmptyOrUnsafeNamesReadNothing)
{
    EXPECT_FALSE(NodeManager::LoadFile(""));
    EXPECT_EQ(CountErrors("Null File"), 1);
    WriteData("x.bin", GeneratedChart::Make({{1.0f, 72}}));
    // This path leads back to the x.bin just written, so the file does exist and the load fails
    // because of the name itself.
    manager->LoadNodeData("../data/x");
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(CountErrors("refused"), 1);
}
} // namespace
