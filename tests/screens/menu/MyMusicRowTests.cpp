#include "engine/ui/Text.h"
#include "game/SnowGamePlayManager.h"
#include "mymusic/ChosenSong.h"
#include "mymusic/SongImport.h"
#include "screens/menu/MyMusicRow.h"
#include "tests/audiochart/SongFixture.h"
#include "tests/screens/ScreensTestSupport.h"
#include "ui/PageFocus.h"

#include <algorithm>
#include <filesystem>
#include <sndfile.h>

namespace
{

namespace fs = std::filesystem;

class MyMusicRowTest : public ScreensTest
{
protected:
    // An imported song of known timing with a run of it already scored.
    mymusic::ImportedSong ImportFixtureSong()
    {
        const auto song = audiochart_test::MakeFixtureSong();
        const std::string path = temp / "climb.wav";
        EXPECT_TRUE(audiochart_test::WriteAudio(path, song.samples, song.sampleRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                                "Climb", "Tester"));
        mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
        auto imported = mymusic::ImportSong(path, engine::DataFolder::Get(), store);
        EXPECT_TRUE(imported) << imported.ErrorText();
        EXPECT_TRUE(store.RecordRun(imported->song.key, 250, 2));
        return imported->song;
    }

    static MyMusicRow* RowOf(const mymusic::ImportedSong& song)
    {
        engine::GameObject* row = engine::GameObject::Find("MyMusicRow" + std::to_string(song.id));
        return row ? row->GetComponent<MyMusicRow>() : nullptr;
    }
};

TEST_F(MyMusicRowTest, AnImportedSongsRowShowsItsProgressAndGoesOnlyOnASecondPress)
{
    UseCatalogue({Song(1, true)});
    const mymusic::ImportedSong song = ImportFixtureSong();
    StartMenu();
    MyMusicRow* row = RowOf(song);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_tmpName->text(), "Climb");
    EXPECT_EQ(row->m_tmpSingerName->text(), "Tester");
    EXPECT_EQ(row->m_tmpBestScore->text(), "250");
    // Two stars of three: the first two lit alike, the third not.
    ASSERT_EQ(row->m_listImgStar.size(), 3u);
    EXPECT_EQ(row->m_listImgStar[0]->sprite(), row->m_listImgStar[1]->sprite());
    EXPECT_NE(row->m_listImgStar[1]->sprite(), row->m_listImgStar[2]->sprite());

    // The first press only asks; unanswered, the question goes away again.
    Tap(row->m_btnRemove);
    EXPECT_EQ(row->m_tmpRemove->text(), "Sure?");
    Seconds(3.5f);
    EXPECT_EQ(row->m_tmpRemove->text(), "Remove");
    EXPECT_EQ(mymusic::MyMusicStore::Load().Songs().size(), 1u);

    Tap(row->m_btnRemove);
    Tap(row->m_btnRemove);
    Frames(2);
    EXPECT_EQ(RowOf(song), nullptr);
    EXPECT_TRUE(mymusic::MyMusicStore::Load().Songs().empty());
    EXPECT_FALSE(fs::exists(fs::path(engine::DataFolder::Get()) / (song.FileName() + ".mp3")));
    EXPECT_EQ(mymusic::MyMusicStore::Load().ProgressOf(song.key).bestScore, 250) << "its scores stay for its return";
}

TEST_F(MyMusicRowTest, PlayRunsTheImportedSongAndLeavesTheCurrentSongAlone)
{
    UseCatalogue({Song(1, true)});
    const mymusic::ImportedSong song = ImportFixtureSong();
    StartMenu();
    const int current = Saved().m_songIndex;
    MyMusicRow* row = RowOf(song);
    ASSERT_NE(row, nullptr);
    Tap(row->m_btnPlay);
    ASSERT_TRUE(RunUntil([] {
        return SceneName() == "GamePlay" && SnowGamePlayManager::Instance() &&
               !SnowGamePlayManager::Instance()->m_nodeData.empty();
    }));
    EXPECT_EQ(Saved().m_songIndex, current);
    EXPECT_TRUE(mymusic::ChosenSong());
}

TEST_F(MyMusicRowTest, ACatalogueSongStartedAfterAnImportedOneIsPlayedAsItself)
{
    UseCatalogue({Song(1, true)});
    const mymusic::ImportedSong song = ImportFixtureSong();
    StartMenu();
    // As the result page of an imported song leaves it chosen when its next-song row starts song 1.
    mymusic::ChosenSong() = song;
    Row(1)->PlayGame();
    EXPECT_FALSE(mymusic::ChosenSong());
}

TEST_F(MyMusicRowTest, DroppedFilesAreAnalysedOnAWorkerWithTheirProgressOnTheirRow)
{
    UseCatalogue({Song(1, true)});
    StartMenu();
    const auto song = audiochart_test::MakeFixtureSong();
    const std::string good = temp / "drop.flac";
    ASSERT_TRUE(audiochart_test::WriteAudio(good, song.samples, song.sampleRate, SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                                            "Dropped", "Me"));
    const std::string empty = temp / "nothing";
    fs::create_directories(empty);
    backend.InjectFileDrop(good);
    backend.InjectFileDrop(empty);
    Frames(1);
    // The first frame after the drop: the row is there and frames go on while the worker analyses.
    engine::GameObject* pending = engine::GameObject::Find("MyMusicImport");
    ASSERT_NE(pending, nullptr);
    const std::string status = pending->GetComponentInChildren<engine::ui::Text>()->text();
    EXPECT_EQ(status.rfind("Analysing drop.flac ", 0), 0u) << status;

    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("MyMusicRow1001") != nullptr; }));
    EXPECT_EQ(RowOf(mymusic::MyMusicStore::Load().Songs().at(0))->m_tmpName->text(), "Dropped");
    // The folder without audio says so on its own row, which goes after a while.
    engine::GameObject* refused = engine::GameObject::Find("MyMusicImport");
    ASSERT_NE(refused, nullptr);
    EXPECT_NE(refused->GetComponentInChildren<engine::ui::Text>()->text().find("a folder without audio files"),
              std::string::npos);
    Seconds(7.0f);
    EXPECT_EQ(engine::GameObject::Find("MyMusicImport"), nullptr);
}

} // namespace

// Tab reads a song row as it is laid out, from left to right: its disc, the difficulty, then what plays or
// unlocks it; an imported row's Play stands above its difficulty and Remove, and Remove comes last.
TEST_F(MyMusicRowTest, TabReadsEachSongRowFromLeftToRightWithRemoveLast)
{
    UseCatalogue({Song(1, true), Song(2, false, UnlockType::Gem, 300), Song(3, false, UnlockType::VideoAds)});
    const mymusic::ImportedSong song = ImportFixtureSong();
    StartMenu();
    Seconds(4.0f);
    ASSERT_NE(RowOf(song), nullptr);
    // Every button Tab goes through, round to where it started.
    backend.PressKey(engine::KeyCode::Tab); // the first key only shows the focus
    Frames(1);
    std::vector<engine::ui::Button*> round;
    for (engine::ui::Button* b = PageFocus::Current()->Focused(); round.size() < 80;)
    {
        round.push_back(b);
        backend.PressKey(engine::KeyCode::Tab);
        Frames(1);
        b = PageFocus::Current()->Focused();
        if (b == round.front()) break;
    }
    // From the top of the page, where the round begins.
    const auto top = std::find(round.begin(), round.end(), PageFocus::Current()->Reachable().front());
    ASSERT_NE(top, round.end());
    std::rotate(round.begin(), top, round.end());
    const auto namesIn = [&round](const engine::Component* row) {
        std::vector<std::string> names;
        for (const engine::ui::Button* b : round)
            for (const engine::GameObject* o = b->gameObject(); o; o = o->GetParent())
                if (o == row->gameObject()) names.push_back(b->gameObject()->name());
        return names;
    };
    using Names = std::vector<std::string>;
    const struct
    {
        const engine::Component* row;
        Names order;
    } rows[] = {
        {Row(1), {"ButtonPreview", "ButtonDifficulty", "ButtonPlay"}},
        {Row(2), {"ButtonPreview", "ButtonGemUnlock"}},
        {Row(3), {"ButtonPreview", "ButtonVideoUnlock"}},
        {RowOf(song), {"ButtonPlay", "ButtonDifficulty", "ButtonRemove"}},
    };
    for (const auto& row : rows) EXPECT_EQ(namesIn(row.row), row.order) << row.row->gameObject()->name();
}
