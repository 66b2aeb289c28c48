/*
 * Checks the song catalogue: reading and validating its JSON, building addresses, downloading a
 * song's chart and audio into the data folder, and loading cached audio at the start. The fixture
 * sets a server address and records each request without answering it, so a test can look at a
 * download while it is still open. Answer then finishes the requests for one address and runs
 * frames, after which the tests compare the files on disk, the song's audio clip and its download
 * state. Songs are addressed by id throughout, while requests are checked in the order they were
 * made.
 */
#include "engine/web/WebRequest.h"
#include "songs/DownloadFileUtil.h"
#include "songs/SongDataFactory.h"
#include "songs/SongDataJson.h"
#include "songs/SongServer.h"
#include "tests/songs/SongsTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using engine::WebRequest;
using Nuvari::Utils::DownloadFileUtil;
namespace fs = std::filesystem;

namespace
{
// A file that cannot be opened gives an empty vector and no error, which then differs from any
// expected content that is not empty. Binary mode keeps the bytes exact on every platform.
std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// Reads from the source tree, not from the data folder the factory writes to, so it can serve as
// the expected content of a download.
std::vector<std::uint8_t> Shipped(const std::string& file)
{
    return ReadBytes(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/" + file);
}
std::vector<std::uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

/// The catalogue over requests the test answers, against the server "http://songs.test".
class SongDataFactoryTest : public SongsTest
{
protected:
    SongDataFactoryTest()
    {
        EXPECT_TRUE(SongServer::Set("http://songs.test/"));
        DownloadFileUtil::SetRequestFactory([this](const std::string& url) {
            auto request = WebRequest::CreateAnsweredByCode(url);
            // The test keeps a share of the request, so it can answer it later and still inspect
            // it once the download is over.
            requests.push_back(request);
            return request;
        });
    }
    // In the order of creation; a retried address appears once for each attempt.
    std::vector<std::string> Urls() const
    {
        std::vector<std::string> urls;
        for (const auto& request : requests) urls.push_back(request->Url());
        return urls;
    }
    /// Answers every open request for url (every attempt) with these bytes or this error.
    void Answer(const std::string& url, const std::vector<std::uint8_t>& bytes, const std::string& error = {})
    {
        // After an error the downloader makes a new request for the same address in a later frame,
        // so one pass is not enough. Eight rounds leave room for the four attempts a failing
        // address gets.
        for (int round = 0; round < 8; ++round)
        {
            // Relies on Answer not creating requests itself: adding to the vector inside this loop
            // would invalidate its iterators. New attempts are expected during the frames below.
            for (const auto& request : requests)
            {
                // Finished requests are skipped, so each is answered once even though the loop
                // meets it again in later rounds.
                if (request->Url() == url && !request->IsDone())
                    request->Answer(bytes, error, error.empty() ? 200 : 404);
            }
            Frames(2);
        }
    }

    std::vector<std::shared_ptr<WebRequest>> requests;
};
} // namespace

TEST_F(SongDataFactoryTest, TheShippedCatalogueListsTheDemoSongsInOrder)
{
    SongDataFactory* factory = MakeCatalogue({});
    ASSERT_TRUE(factory->LoadCatalogue(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/catalogue.json"));
    ASSERT_EQ(factory->m_listSongData.size(), 12u);
    EXPECT_EQ(factory->m_listSongData[0].m_name, "SunnyShores_01");
    // Looked up by id and not by position: in this catalogue the ids start at 1 and the list at 0.
    EXPECT_EQ(factory->GetSongDataByID(3)->m_unlockType, UnlockType::Gem);
    EXPECT_EQ(factory->GetSongDataByID(3)->m_gemUnlock, 300);
    EXPECT_TRUE(factory->GetSongDataByID(1)->m_SongDataConfig.m_isUnlock);
    EXPECT_EQ(factory->GetSongDataByID(12)->m_name, "LanternNight_12");
    EXPECT_EQ(factory->GetSongDataByID(13), nullptr);
    EXPECT_TRUE(fs::is_regular_file(SongServer::CataloguePath()));
}

TEST_F(SongDataFactoryTest, NamesThatAreNotPlainFileNamesAndRepeatedIdsAreRefused)
{
    const std::string path = temp / "catalogue.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read. Of the seven songs, four have a name that is a path or empty, and "Twin_06" repeats
    // the id 1.
    std::ofstream(path) << R"([{"m_name":"Good_01","m_id":1},{"m_name":"../Escape_02","m_id":2},
        {"m_name":"a/b_03","m_id":3},{"m_name":"..","m_id":4},{"m_name":"","m_id":5},
        {"m_name":"Twin_06","m_id":1},{"m_name":"Last_07","m_id":7}])";
    SongDataFactory* factory = MakeCatalogue({});
    // Refused songs are left out one by one; they do not make the whole load fail.
    ASSERT_TRUE(factory->LoadCatalogue(path));
    std::vector<std::string> names;
    for (const SongData& song : factory->m_listSongData) names.push_back(song.m_name);
    // The first song with an id keeps it, so "Good_01" stays and "Twin_06" goes.
    EXPECT_EQ(names, (std::vector<std::string>{"Good_01", "Last_07"}));
    EXPECT_EQ(CountLines(errors, "is not a plain file name"), 4);
    EXPECT_EQ(CountLines(errors, "the id 1 is taken"), 1);

    // A load that fails also empties the list, so the songs read before do not linger.
    EXPECT_FALSE(factory->LoadCatalogue(temp / "missing.json"));
    EXPECT_TRUE(factory->m_listSongData.empty());
}

// Found by fuzz/catalogue-json: a float beyond the range of int went to the library's conversion.
TEST(SongDataJson, NumbersThatDoNotFitA32BitFieldAreRefused)
{
    // Each text misses the range in its own way: a whole number too long even for 64 bits, a huge
    // negative float, 2^32 + 1, which would turn into 1 if cut to 32 bits, one below the smallest
    // value, and a fraction inside a nested object.
    for (const char* text :
         {R"([{"m_gemUnlock":444444444444444444444444}])", R"([{"m_id":-1e300}])", R"([{"m_id":4294967297}])",
          R"([{"m_unlockType":-2147483649}])", R"([{"m_SongDataConfig":{"m_score":1.5}}])"})
    {
        const auto songs = SongDataJson::ParseList(text);
        EXPECT_FALSE(songs.HasValue()) << text;
        EXPECT_NE(songs.ErrorText().find("is not a 32-bit integer"), std::string::npos) << songs.ErrorText();
    }
    // Both ends of the range are still accepted, so the check must not be off by one.
    const auto songs = SongDataJson::ParseList(R"([{"m_id":-2147483648,"m_gemUnlock":2147483647}])");
    ASSERT_TRUE(songs.HasValue()) << songs.ErrorText();
    EXPECT_EQ(songs->at(0).m_id, -2147483648);
    EXPECT_EQ(songs->at(0).m_gemUnlock, 2147483647);
}

TEST_F(SongDataFactoryTest, ChartAddressesAndCachedFileNames)
{
    struct Case
    {
        const char* audio;
        const char* chart;
    };
    // Every ".mp3" is replaced, also one inside a folder name or a doubled ending, and an address
    // without it comes back unchanged.
    for (const Case& c : {Case{"Song_01.mp3", "Song_01.bin"}, Case{"a.mp3/b.mp3", "a.bin/b.bin"},
                          Case{"song.ogg", "song.ogg"}, Case{"x.mp3.mp3", "x.bin.bin"}})
        EXPECT_EQ(SongDataFactory::ChartUrl(c.audio), c.chart) << c.audio;
    EXPECT_EQ(SongDataFactory::CachedFilePath("Song_01", ".bin"), Data("Song_01.bin"));
    EXPECT_EQ(SongServer::Resolve("dir/Song_01.mp3"), "http://songs.test/dir/Song_01.mp3");
    // An address that already has a scheme is not put behind the server's.
    EXPECT_EQ(SongServer::Resolve("https://cdn.test/x.mp3"), "https://cdn.test/x.mp3");
}

TEST_F(SongDataFactoryTest, ServerAndCatalogueAddressesTakeTheirSchemeInAnyCase)
{
    EXPECT_EQ(SongServer::Resolve("HTTPS://cdn.test/x.mp3"), "HTTPS://cdn.test/x.mp3");
    EXPECT_EQ(SongServer::Resolve("File:///srv/x.mp3"), "File:///srv/x.mp3");
    const auto upperCase = SongServer::Set("HTTP://lan-box:8765/");
    EXPECT_TRUE(upperCase) << upperCase.ErrorText();
    // The scheme is recognised in any case but kept as written. The final slash is dropped, so
    // Resolve can put one slash between address and file.
    EXPECT_EQ(SongServer::Address(), "HTTP://lan-box:8765");
    EXPECT_EQ(SongServer::Resolve("Song_01.mp3"), "HTTP://lan-box:8765/Song_01.mp3");
    const auto ftp = SongServer::Set("ftp://lan-box/");
    EXPECT_FALSE(ftp);
    const std::string error = ftp.ErrorText();
    EXPECT_NE(error.find("is not an http://, https:// or file:// address"), std::string::npos) << error;
}

TEST_F(SongDataFactoryTest, ADownloadStoresBothFilesUnderTheSongsName)
{
    SongData song = Song(1, true);
    // Deliberately unlike the song's name, so the test can tell that the files are named after the
    // song and not after the address.
    song.m_urlDownload = "remote/track-a.mp3";
    SongDataFactory* factory = MakeCatalogue({song});
    std::vector<int> notified;
    factory->SetDownloadListener([&](int id) { notified.push_back(id); });

    factory->DownloadSongAndBinByID(1);
    // Both requests exist before any frame has run, the chart first and then the audio.
    EXPECT_EQ(Urls(), (std::vector<std::string>{"http://songs.test/remote/track-a.bin",
                                                "http://songs.test/remote/track-a.mp3"}));
    EXPECT_TRUE(factory->GetDownloadState(1).IsDownloading());
    Answer("http://songs.test/remote/track-a.bin", Shipped("SunnyShores_01.bin"));
    Answer("http://songs.test/remote/track-a.mp3", Shipped("SunnyShores_01.mp3"));

    const SongData* loaded = factory->GetSongDataByID(1);
    ASSERT_NE(loaded->m_audioClip, nullptr);
    EXPECT_TRUE(loaded->m_audioClip->IsStreaming());
    EXPECT_EQ(loaded->m_audioClip->Name(), song.m_name);
    EXPECT_EQ(ReadBytes(Data(song.m_name + ".mp3")), Shipped("SunnyShores_01.mp3"));
    EXPECT_EQ(ReadBytes(Data(song.m_name + ".bin")), Shipped("SunnyShores_01.bin"));
    const SongDownloadState state = factory->GetDownloadState(1);
    EXPECT_FALSE(state.IsDownloading());
    EXPECT_FALSE(state.m_isFailed);
    EXPECT_EQ(state.m_progress, 1.0f);
    // A lower bound, because the test does not fix how many notifications a download sends.
    EXPECT_GE(notified.size(), 3u);

    // With the audio there, only the chart is fetched again.
    requests.clear();
    // The song now has its audio clip, which is why the audio is not requested again.
    factory->DownloadSongAndBinByID(1);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"http://songs.test/remote/track-a.bin"}));
    // An id the catalogue does not hold fetches nothing.
    requests.clear();
    factory->DownloadSongAndBinByID(42);
    EXPECT_TRUE(requests.empty());
}

TEST_F(SongDataFactoryTest, DamagedDownloadsLeaveTheCachedFilesAndReportTheFailure)
{
    SongDataFactory* factory = MakeCatalogue({Song(1, true)});
    const std::string name = factory->m_listSongData[0].m_name;
    // Older files stand in the cache first, to show that a bad download does not overwrite them.
    WriteData(name + ".bin", Text("old chart"));
    WriteData(name + ".mp3", Text("old audio"));

    factory->DownloadSongAndBinByID(1);
    // Index 0 is the chart and 1 the audio, as requested. Both are answered without an error, so
    // the failure has to come from checking the content.
    Answer(Urls()[0], Text("not a chart at all"));
    Answer(Urls()[1], Text("<html>Not an mp3</html>"));

    EXPECT_EQ(ReadBytes(Data(name + ".bin")), Text("old chart"));
    EXPECT_EQ(ReadBytes(Data(name + ".mp3")), Text("old audio"));
    EXPECT_EQ(factory->GetSongDataByID(1)->m_audioClip, nullptr);
    const SongDownloadState state = factory->GetDownloadState(1);
    EXPECT_FALSE(state.IsDownloading());
    EXPECT_TRUE(state.m_isFailed);
    // The message differs from that of a failed transfer, which says that the song could not be
    // downloaded.
    EXPECT_EQ(state.m_failMessage, "The song Song 1 is damaged on the server");
    EXPECT_EQ(CountLines(errors, "Downloaded chart of " + name + " refused"), 1);
    // No temporary files are left beside the cache.
    for (const auto& entry : fs::directory_iterator(temp / "data"))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

TEST_F(SongDataFactoryTest, AFailedDownloadCanBeRetried)
{
    SongDataFactory* factory = MakeCatalogue({Song(1, true)});
    const std::string name = factory->m_listSongData[0].m_name;
    // Asks for a single address, so the four requests counted below are all attempts at the same
    // file.
    factory->DownloadSong(*factory->GetSongDataByID(1));
    Answer(Urls()[0], Text("gone"), "HTTP 404");
    EXPECT_EQ(requests.size(), 4u) << "the first attempt and three retries";
    SongDownloadState state = factory->GetDownloadState(1);
    EXPECT_TRUE(state.m_isFailed);
    EXPECT_FALSE(state.IsDownloading());
    EXPECT_EQ(state.m_failMessage, "The song Song 1 could not be downloaded");
    EXPECT_FALSE(fs::exists(Data(name + ".mp3")));

    requests.clear();
    // Clears the failure and starts over at once, before a frame runs. It asks for the chart as
    // well as the audio, so both are answered below.
    factory->RetryDownload(1);
    state = factory->GetDownloadState(1);
    EXPECT_FALSE(state.m_isFailed);
    EXPECT_TRUE(state.IsDownloading());
    Answer("http://songs.test/" + name + ".bin", Shipped("SunnyShores_01.bin"));
    Answer("http://songs.test/" + name + ".mp3", Shipped("SunnyShores_01.mp3"));
    EXPECT_NE(factory->GetSongDataByID(1)->m_audioClip, nullptr);
    EXPECT_FALSE(factory->GetDownloadState(1).m_isFailed);
}

TEST_F(SongDataFactoryTest, DownloadBackgroundFetchesTheCurrentSongOnlyWhenUnlocked)
{
    SongDataFactory* factory = MakeCatalogue({Song(1, true), Song(2, false), Song(3, true)});
    UserDataManager* store = MakeStore();
    store->ChangeSongIndex(2);
    // The first step runs within StartCoroutine. For a locked song the routine is still waiting
    // after it and ends in the next frame without a request.
    engine::CoroutineHandle routine = factory->StartCoroutine(factory->DownloadBackground());
    EXPECT_TRUE(routine.IsRunning());
    Frames(1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(requests.empty());

    store->ChangeSongIndex(3);
    // No frame is needed here: for an unlocked song the requests are made in that first step.
    factory->StartCoroutine(factory->DownloadBackground());
    EXPECT_EQ(Urls(), (std::vector<std::string>{"http://songs.test/Song3_03.bin", "http://songs.test/Song3_03.mp3"}));
}

TEST_F(SongDataFactoryTest, CachedSongsLoadOneAfterTheOtherAtStart)
{
    // Four cases in a row: song 1 has good audio, song 2 a file without audio, song 3 no file at
    // all, and song 4 good audio again.
    std::vector<SongData> songs{Song(1, true), Song(2, true), Song(3, true), Song(4, true)};
    WriteData(songs[0].m_name + ".mp3", Shipped("SunnyShores_01.mp3"));
    WriteData(songs[1].m_name + ".mp3", Text("no audio in here"));
    WriteData(songs[3].m_name + ".mp3", Shipped("FrostParade_02.mp3"));
    SongDataFactory* factory = MakeCatalogue(songs);
    EXPECT_FALSE(factory->m_isLoadDone);

    // The files load through the file audio loader, one after the other: the last waits for the first.
    ASSERT_TRUE(RunUntil([&] { return factory->GetSongDataByID(1)->m_audioClip != nullptr; }));
    // Song 1 is ready while song 4 is not, which shows that the files are not loaded all at once.
    EXPECT_EQ(factory->GetSongDataByID(4)->m_audioClip, nullptr);
    EXPECT_FALSE(factory->m_isLoadDone);
    // Neither the broken file nor the absent one may stop the chain: the done flag still has to
    // come, and song 4 behind them still gets its clip.
    ASSERT_TRUE(RunUntil([&] { return factory->m_isLoadDone; }));
    EXPECT_EQ(factory->GetSongDataByID(2)->m_audioClip, nullptr);
    EXPECT_EQ(factory->GetSongDataByID(3)->m_audioClip, nullptr);
    ASSERT_NE(factory->GetSongDataByID(4)->m_audioClip, nullptr);
    EXPECT_TRUE(factory->GetSongDataByID(4)->m_audioClip->IsStreaming());
    EXPECT_EQ(factory->GetSongDataByID(4)->m_audioClip->Name(), songs[3].m_name);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "no audio found."), 1);
}
