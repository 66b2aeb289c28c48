/*
 * Checks the pool size computed for a song, first on small hand-made note lists and then on real
 * play. The second part loads each song in the catalogue, lets the autoplayer run it to the end
 * and compares the pool's object counts from before and after. A difference means the sizing was
 * too low and objects had to be made during play.
 */
#include "chart/NoteGeneration.h"
#include "game/pool/PoolManager.h"
#include "game/pool/PoolSizing.h"
#include "tests/game/PlayTestSupport.h"

#include <fstream>
#include <iterator>

namespace
{

// Gives each note its position in the list as running index, while the times keep the order they
// are passed in, sorted or not.
std::vector<NodeData> At(std::initializer_list<float> times)
{
    std::vector<NodeData> notes;
    for (float t : times) notes.emplace_back(0, static_cast<int32_t>(notes.size()), t);
    return notes;
}

TEST(PoolSizing, CountsTheMostNotesWithinAnySpan)
{
    const struct
    {
        std::vector<NodeData> notes;
        float seconds;
        int most;
    } cases[] = {
        {{}, 1.0f, 0},
        {At({2.0f}), 0.0f, 1},
        {At({1.0f, 1.0f, 1.0f}), 0.0f, 3},       // a chord
        {At({0.0f, 1.0f, 2.0f, 3.0f}), 1.0f, 2}, // both ends count
        {At({3.0f, 0.0f, 0.5f, 1.0f}), 1.0f, 3}, // in any order
        {At({0.0f, 5.0f, 5.1f, 5.2f, 9.0f}), 0.25f, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PoolSizing::MostNotesWithin(c.notes, c.seconds), c.most) << c.notes.size() << " notes";
    const PoolSizing::Use balls{"SnowBall", 0.0f, 2, 1};
    // The notes lie exactly SLACK apart and must still count together: 2 notes times 2, plus 1,
    // gives 5.
    EXPECT_EQ(PoolSizing::Need(At({1.0f, 1.0f + PoolSizing::SLACK}), balls), 5);
}

/// The shipped songs played to the end with the scene's own HUD: the pool made while the song loaded
/// all that the song needs, and nothing more is made while it plays.
class ShippedSongPoolTest : public PlayTest
{
protected:
    // A read error is reported as a test failure and leaves the list empty, which the caller then
    // catches by name.
    static std::vector<GeneratedChart::Note> ShippedNotes(const std::string& name)
    {
        std::ifstream in(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/" + name + ".bin", std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<GeneratedChart::Note> notes;
        Nuvari::Data::NoteGeneration::LoadFileContent(
            bytes, Nuvari::Data::Difficulty::Easy,
            [&](std::vector<Nuvari::Data::NoteData> read) {
                for (const auto& n : read) notes.push_back({n.timeAppear, static_cast<uint8_t>(n.nodeID)});
            },
            [](const std::string& error) { ADD_FAILURE() << error; });
        return notes;
    }
    // Comparing two of these maps reveals a new key as well as a longer list.
    std::map<std::string, int> Counts() const
    {
        std::map<std::string, int> counts;
        for (const auto& [key, list] : PoolManager::Instance->m_ListPools) counts[key] = static_cast<int>(list.size());
        return counts;
    }
};

TEST_F(ShippedSongPoolTest, NoShippedSongMakesPoolObjectsWhileItPlays)
{
    std::ifstream in(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    ASSERT_FALSE(catalogue.empty());
    sceneHud = true;
    for (const auto& song : catalogue)
    {
        const std::string name = song.at("m_name").get<std::string>();
        const std::vector<GeneratedChart::Note> notes = ShippedNotes(name);
        ASSERT_FALSE(notes.empty()) << name;
        StartRun(notes, {AutoplayMode::Kind::Perfect}, song.at("m_id").get<int>());
        RunUntilPlaying();
        // Taken once loading is over, so objects made while loading belong to the baseline.
        const auto before = Counts();
        const HeadlessRun::Result result = run->Run(engine, run->FrameBudget(1.0 / 60.0));
        ASSERT_TRUE(result.ended) << name << ": " << result.failure;
        // A full score shows that the autoplayer hit everything, so the song was played as
        // intended.
        EXPECT_EQ(result.score, result.maxScore) << name;
        EXPECT_EQ(Counts(), before) << name;
        // The old run goes first, then a frame lets the engine finish its pending destruction
        // before the next song starts.
        run.reset();
        Frames(1);
    }
}

} // namespace
