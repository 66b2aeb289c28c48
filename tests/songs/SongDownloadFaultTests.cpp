// The catalogue's downloads against a real song server on 127.0.0.1 that fails in chosen ways, and its
// cache rules over files an earlier run left.
#include "songs/DownloadFileUtil.h"
#include "songs/SongDataFactory.h"
#include "songs/SongFileCheck.h"
#include "songs/SongServer.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/songs/SongsTestSupport.h"

#include <atomic>
#include <cctype>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error, because its stream buffer is
// at its end from the start.
std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// The path is built from the source folder given at compile time, so the tests do not depend on
// the directory they are started from.
std::vector<std::uint8_t> Shipped(const std::string& file)
{
    return ReadBytes(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/" + file);
}
std::string AsText(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// How the server answers one of the song's two files.
enum class Answer
{
    // Whole also goes with the published size and digest, since Published computes those from the
    // same shipped files.
    Whole,     // the published file
    NotFound,  // 404
    CutShort,  // half of it, chunked: no Content-Length tells that the rest is missing
    OtherSong, // another song's valid file, whole
    Huge,      // far more bytes than any chart
};

/// Song 1 ("Song1_01") on a local server whose answers the test chooses per file and may change.
class SongDownloadFaultTest : public SongsTest
{
protected:
    // The routes are registered before the server starts, and the song server address is set last,
    // once there is a running server to ask for its URL. Every test therefore begins with both
    // files answered whole, and creates its catalogue only after choosing other answers.
    SongDownloadFaultTest()
    {
        Route("/Song1_01.mp3", audio, audioGets, Shipped("SunnyShores_01.mp3"), Shipped("FrostParade_02.mp3"));
        Route("/Song1_01.bin", chart, chartGets, Shipped("SunnyShores_01.bin"), Shipped("FrostParade_02.bin"));
        server.Start();
        EXPECT_TRUE(SongServer::Set(server.Url("")));
    }

    // The handler holds answer and gets by reference, so a test can change the answer of a running
    // server and the next request sees it. Both are atomic because httplib runs handlers on its
    // own threads while the test thread reads and writes them. The two file bodies are captured as
    // copies, as the vectors passed in are gone when a request arrives.
    void Route(const std::string& path, std::atomic<Answer>& answer, std::atomic<int>& gets,
               std::vector<std::uint8_t> whole, std::vector<std::uint8_t> other)
    {
        server.Routes().Get(path, [&answer, &gets, whole = AsText(whole),
                                   other = AsText(other)](const httplib::Request&, httplib::Response& res) {
            // Counted before the answer is chosen, so the counters hold requests made, including
            // those answered with 404 or a wrong file.
            ++gets;
            switch (answer.load())
            {
            case Answer::Whole: res.set_content(whole, "application/octet-stream"); break;
            case Answer::NotFound: res.status = 404; break;
            case Answer::OtherSong: res.set_content(other, "application/octet-stream"); break;
            case Answer::CutShort:
            case Answer::Huge:
            {
                // Huge is 64 * 1024 * 1024 = 67108864 bytes, the number the tests look for in the
                // log. CutShort rounds down: a file of 1001 bytes would be sent as 500.
                const std::size_t total = answer == Answer::Huge ? 64u * 1024u * 1024u : whole.size() / 2;
                // httplib calls the provider again and again after the handler has returned, so
                // the lambda owns copies of whole and total. Each call sends the piece that begins
                // at offset.
                res.set_chunked_content_provider(
                    "application/octet-stream", [whole, total](std::size_t offset, httplib::DataSink& sink) {
                        // Calling done() closes the chunked body in the regular way. The client
                        // sees a complete response, so a half file can only be recognised by its
                        // contents, its size or its digest.
                        if (offset >= total)
                        {
                            sink.done();
                            return true;
                        }
                        // Pieces are at most 64 KiB, so Huge takes 1024 calls. A client that hangs
                        // up early makes a later write fail, and returning that false ends the
                        // transfer.
                        const std::size_t piece = std::min<std::size_t>(64 * 1024, total - offset);
                        std::string bytes(piece, 'x');
                        // The modulo repeats the real file for as long as needed. For CutShort it
                        // never wraps, so the bytes are exactly the first half; for Huge the
                        // stream begins as the true file and only its length is wrong. The file
                        // must not be empty here.
                        for (std::size_t i = 0; i < piece; ++i) bytes[i] = whole[(offset + i) % whole.size()];
                        return sink.write(bytes.data(), bytes.size());
                    });
                break;
            }
            }
        });
    }

    /// Song 1 as the catalogue tool publishes it, with the shipped files' sizes and digests or without.
    static SongData Published(bool withChecks)
    {
        SongData song = Song(1, true);
        // The size and digest fields keep the values a new SongData has, which stands for a
        // catalogue that publishes neither.
        if (!withChecks) return song;
        const auto mp3 = Shipped("SunnyShores_01.mp3");
        const auto bin = Shipped("SunnyShores_01.bin");
        song.m_audioSize = static_cast<int64_t>(mp3.size());
        song.m_audioSha256 = SongFileCheck::Sha256Hex(mp3);
        song.m_chartSize = static_cast<int64_t>(bin.size());
        song.m_chartSha256 = SongFileCheck::Sha256Hex(bin);
        return song;
    }
    // Waits for the end of song 1's downloads, whether good or bad, so callers check IsSongReady
    // or m_isFailed afterwards. If nothing is downloading it returns true without running a frame.
    // The limit is 5000 frames, about 25 seconds when each wait for the worker takes its full 5
    // ms.
    bool DownloadsEnd(SongDataFactory* factory)
    {
        return RunUntil([&] { return !factory->GetDownloadState(1).IsDownloading(); }, 5000);
    }

    LocalHttpServer server;
    std::atomic<Answer> audio{Answer::Whole};
    std::atomic<Answer> chart{Answer::Whole};
    std::atomic<int> audioGets{0};
    std::atomic<int> chartGets{0};
};
} // namespace

// Size and digest are independent checks, and each is skipped when the catalogue leaves it out:
// size 0 or an empty digest. With both absent, any bytes match.
TEST(SongFileCheck, BytesMatchThePublishedFileOnlyInSizeAndDigestWhereTheCatalogueGivesThem)
{
    const std::vector<std::uint8_t> bytes = {'c', 'h', 'a', 'r', 't'};
    const std::string sha = SongFileCheck::Sha256Hex(bytes);
    std::string upper = sha;
    // The upper-case digest must match as well, so the comparison may not depend on the case of
    // the hex digits.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case
    {
        std::int64_t size;
        std::string sha256;
        std::string error; // empty: they match
    };
    // The rows with one wrong value isolate each check. Size 4 comes with the right digest, so
    // only the size can refuse it; the last row has no size and the digest of a different byte, so
    // only the digest can.
    const Case cases[] = {
        {0, "", ""},
        {5, sha, ""},
        {0, upper, ""},
        {4, sha, "it is 5 bytes where the catalogue says 4"},
        {5, std::string(64, '0'), "its SHA-256 differs from the catalogue's"},
        {0, SongFileCheck::Sha256Hex(std::vector<std::uint8_t>{'x'}), "its SHA-256 differs from the catalogue's"},
    };
    for (const Case& c : cases)
    {
        const engine::Result<void> matches = SongFileCheck::Matches(bytes, c.size, c.sha256);
        EXPECT_EQ(matches.HasValue(), c.error.empty()) << c.size << " " << c.sha256;
        EXPECT_EQ(matches.ErrorText(), c.error) << c.size << " " << c.sha256;
    }
    EXPECT_TRUE(SongFileCheck::SizeMatches(1u << 30, 0)) << "no size published";
    EXPECT_EQ(SongFileCheck::SizeMatches(7, 6).ErrorText(), "it is 7 bytes where the catalogue says 6");
}

// Audio and chart are tracked separately: a song is ready only with both, and a retry asks only
// for what is still absent.
TEST_F(SongDownloadFaultTest, ASongWhoseChartFailedIsNotReadyAndGetsOnlyItsChartOnceTheServerIsHealthy)
{
    chart = Answer::NotFound;
    SongDataFactory* factory = MakeCatalogue({Published(true)});
    ASSERT_TRUE(RunUntil([&] { return factory->m_isLoadDone; }));
    factory->DownloadMissingFiles(1);
    ASSERT_TRUE(DownloadsEnd(factory));
    EXPECT_NE(factory->GetSongDataByID(1)->m_audioClip, nullptr);
    EXPECT_FALSE(factory->IsSongReady(1)) << "audio alone cannot be played";
    EXPECT_TRUE(factory->GetDownloadState(1).m_isFailed);

    chart = Answer::Whole;
    // The first round already fetched the audio, so the counter is cleared to count the retry's
    // requests alone.
    audioGets = 0;
    factory->RetryDownload(1);
    // Checked before any frame runs, because the flag is down again once the retry has ended.
    EXPECT_TRUE(factory->GetDownloadState(1).m_isRetrying) << "the retry is a real one";
    ASSERT_TRUE(DownloadsEnd(factory));
    EXPECT_TRUE(factory->IsSongReady(1));
    EXPECT_FALSE(factory->GetDownloadState(1).m_isFailed);
    EXPECT_FALSE(factory->GetDownloadState(1).m_isRetrying);
    EXPECT_EQ(audioGets, 0) << "the audio it had is not fetched again";
}

// Each case spoils one file and serves the other whole, so the failure can come only from the
// spoiled one. The catalogue carries sizes and digests, which is what exposes a file that arrives
// without a transfer error.
TEST_F(SongDownloadFaultTest, FilesThatAreNotThePublishedOnesAreFailedAttemptsAndNeverStored)
{
    struct Case
    {
        const char* name;
        Answer audioAnswer;
        Answer chartAnswer;
        // Compared only in the cases with spoiled audio; the chart case leaves it empty and does
        // not look at the message.
        const char* failMessage = "";
    };
    const Case cases[] = {
        {"audio cut short without a length", Answer::CutShort, Answer::Whole, "The song Song 1 did not download whole"},
        // Bigger than the published size: the transfer stops at it.
        {"another song's audio", Answer::OtherSong, Answer::Whole, "The song Song 1 could not be downloaded"},
        {"another song's chart", Answer::Whole, Answer::OtherSong},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored. The good file of one case would otherwise be
        // found in the cache by the next.
        fs::remove_all(Data(""));
        audio = c.audioAnswer;
        chart = c.chartAnswer;
        audioGets = chartGets = 0;
        SongDataFactory* factory = MakeCatalogue({Published(true)});
        factory->DownloadMissingFiles(1);
        ASSERT_TRUE(DownloadsEnd(factory));
        EXPECT_FALSE(factory->IsSongReady(1));
        EXPECT_TRUE(factory->GetDownloadState(1).m_isFailed);
        // Each refusal is a failed attempt: the first try and three more.
        EXPECT_EQ(c.audioAnswer == Answer::Whole ? chartGets.load() : audioGets.load(), 4);
        if (c.audioAnswer != Answer::Whole)
        {
            EXPECT_EQ(factory->GetSongDataByID(1)->m_audioClip, nullptr);
            EXPECT_FALSE(fs::exists(Data("Song1_01.mp3")));
            EXPECT_EQ(factory->GetDownloadState(1).m_failMessage, c.failMessage);
        }
        else
            EXPECT_FALSE(fs::exists(Data("Song1_01.bin")));
        EndLaunch();
    }
}

// The server delivers both files whole, so the download itself can succeed and storing the chart
// is the step that fails. The song must then count as failed, with a message that says so.
TEST_F(SongDownloadFaultTest, AChartThatCannotBeStoredFailsTheDownloadInsteadOfPassingForStored)
{
    struct Case
    {
        const char* what;
        std::string name;
        bool folderInTheWay;
    };
    // The length 10 is 8 characters, the NUL and the x; without it the string would end at the NUL
    // and be the ordinary name. Passed to the system as a C string, the file name
    // "Song1_01\0x.bin" would shrink to "Song1_01", and the chart would land under a name nobody
    // looks for.
    const Case cases[] = {
        {"a folder where the chart goes", "Song1_01", true},
        {"a name the file system would cut short at its NUL", std::string("Song1_01\0x", 10), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(Data(""));
        if (c.folderInTheWay) fs::create_directories(Data(c.name + ".bin"));
        SongData song = Published(true);
        // Only the name changes. m_urlDownload still points to Song1_01.mp3, which the local
        // server has a route for.
        song.m_name = c.name;
        SongDataFactory* factory = MakeCatalogue({song});
        factory->DownloadMissingFiles(1);
        ASSERT_TRUE(DownloadsEnd(factory));
        EXPECT_FALSE(factory->IsSongReady(1));
        EXPECT_TRUE(factory->GetDownloadState(1).m_isFailed);
        EXPECT_EQ(factory->GetDownloadState(1).m_failMessage, "The chart of Song 1 could not be stored");
        EndLaunch();
    }
}

// With nothing published to compare against, decoding is the only test, and half of this audio
// file still decodes. One request is expected: the file is accepted at the first try.
TEST_F(SongDownloadFaultTest, ACatalogueWithoutSizesKeepsTakingWhatDecodes)
{
    audio = Answer::CutShort;
    SongDataFactory* factory = MakeCatalogue({Published(false)});
    factory->DownloadMissingFiles(1);
    ASSERT_TRUE(DownloadsEnd(factory));
    EXPECT_TRUE(factory->IsSongReady(1));
    EXPECT_EQ(audioGets, 1);
}

TEST_F(SongDownloadFaultTest, AChartDownloadStopsFarBelowTheGeneralLimit)
{
    chart = Answer::Huge;
    SongDataFactory* factory = MakeCatalogue({Published(false)});
    // Asks for the chart alone, without a published size, so the limit that applies is the one for
    // charts in general.
    factory->DownloadBin(*factory->GetSongDataByID(1));
    ASSERT_TRUE(DownloadsEnd(factory));
    EXPECT_TRUE(factory->GetDownloadState(1).m_isFailed);
    EXPECT_FALSE(fs::exists(Data("Song1_01.bin")));
    EXPECT_EQ(CountLines(errors, "The chart of Song 1 could not be downloaded"), 1);
}

// An audio stream without a length is cut off close to the size the catalogue publishes, not buffered up to
// the general limit: the server's 64 MB never arrive.
TEST_F(SongDownloadFaultTest, AnAudioDownloadWithoutALengthStopsNearTheCataloguesSize)
{
    audio = Answer::Huge;
    const SongData song = Published(true);
    SongDataFactory* factory = MakeCatalogue({song});
    factory->DownloadSong(*factory->GetSongDataByID(1));
    ASSERT_TRUE(DownloadsEnd(factory));
    EXPECT_TRUE(factory->GetDownloadState(1).m_isFailed);
    EXPECT_FALSE(fs::exists(Data("Song1_01.mp3")));
    // Computes the same limit the download should have used, from the published size and a general
    // limit of 1 GiB. It may exceed the published size by less than 128 KiB.
    const std::size_t limit = SongFileCheck::DownloadLimit(song.m_audioSize, 1u << 30);
    EXPECT_LT(limit, static_cast<std::size_t>(song.m_audioSize) + 128 * 1024);
    EXPECT_GT(CountLines(lines, "Response larger than the limit of " + std::to_string(limit) + " bytes"), 0);
    // This refusal could only name 67108864 bytes if the whole stream had been received and then
    // measured.
    EXPECT_EQ(CountLines(errors, "refused: it is 67108864 bytes"), 0) << "the whole stream was read";
}

// Bytes this process has read from files so far (Linux's count of read calls).
static std::uint64_t BytesRead()
{
    std::ifstream in("/proc/self/io");
    // The file is a list of name and number pairs, so each turn takes a name and then its value
    // until it meets "rchar:". Where the file does not exist the result is 0, and two readings
    // then differ by 0.
    for (std::string key; in >> key;)
    {
        std::uint64_t value = 0;
        in >> value;
        if (key == "rchar:") return value;
    }
    return 0;
}

// A cached file whose size on disk is not the published one is refused by its size, unread (a sparse file of
// 64 MB here; one of 2 GB took as much memory).
TEST_F(SongDownloadFaultTest, ACachedFileOfTheWrongSizeIsRefusedWithoutReadingIt)
{
    // With the server answering 404, a replacement cannot arrive and make the song ready after
    // all.
    audio = chart = Answer::NotFound;
    for (const char* file : {"Song1_01.mp3", "Song1_01.bin"})
    {
        SCOPED_TRACE(file);
        fs::remove_all(Data(""));
        WriteData("Song1_01.mp3", Shipped("SunnyShores_01.mp3"));
        WriteData("Song1_01.bin", Shipped("SunnyShores_01.bin"));
        // Growing the file leaves a hole instead of written data, so it takes hardly any disk
        // space. The other file stays good, and the refusal concerns this one only.
        fs::resize_file(Data(file), 64u * 1024u * 1024u);
        // Read before the catalogue is made, so that everything its loading reads is in the
        // difference. The 8 MiB allowed below leaves room for the good file and other small reads,
        // yet is far under the 64 MiB of the refused one.
        const std::uint64_t before = BytesRead();
        SongDataFactory* factory = MakeCatalogue({Published(true)});
        ASSERT_TRUE(RunUntil([&] { return factory->m_isLoadDone; }));
        EXPECT_FALSE(factory->IsSongReady(1));
        EXPECT_LT(BytesRead() - before, 8u * 1024u * 1024u);
        EXPECT_EQ(CountLines(lines, "it is 67108864 bytes where the catalogue says"), 1);
        EndLaunch();
        // The next pass expects exactly one refusal line again, so the lines of this one must go.
        lines.clear();
    }
}

TEST_F(SongDownloadFaultTest, GoodCachedFilesPlayWithoutTheServerAndBrokenOnesAreFetchedAgain)
{
    audio = chart = Answer::NotFound;
    WriteData("Song1_01.mp3", Shipped("SunnyShores_01.mp3"));
    WriteData("Song1_01.bin", Shipped("SunnyShores_01.bin"));
    SongDataFactory* factory = MakeCatalogue({Published(true)});
    ASSERT_TRUE(RunUntil([&] { return factory->m_isLoadDone; }));
    factory->DownloadMissingFiles(1);
    // Checked without running a frame: with both files cached, the call has nothing to start.
    EXPECT_FALSE(factory->GetDownloadState(1).IsDownloading());
    EXPECT_TRUE(factory->IsSongReady(1));
    EXPECT_EQ(audioGets + chartGets, 0) << "a dead server does not matter";
    EndLaunch();

    // An audio file cut short by an earlier server and a damaged chart are not the song's: both come again.
    audio = chart = Answer::Whole;
    const auto mp3 = Shipped("SunnyShores_01.mp3");
    // Half of this file still decodes, so it is the published size or digest that must reject it.
    WriteData("Song1_01.mp3", {mp3.begin(), mp3.begin() + static_cast<std::ptrdiff_t>(mp3.size() / 2)});
    WriteData("Song1_01.bin", {'b', 'r', 'o', 'k', 'e', 'n'});
    factory = MakeCatalogue({Published(true)});
    ASSERT_TRUE(RunUntil([&] { return factory->m_isLoadDone; }));
    EXPECT_EQ(factory->GetSongDataByID(1)->m_audioClip, nullptr);
    EXPECT_FALSE(factory->IsSongReady(1));
    factory->DownloadMissingFiles(1);
    ASSERT_TRUE(DownloadsEnd(factory));
    EXPECT_TRUE(factory->IsSongReady(1));
    EXPECT_EQ(ReadBytes(Data("Song1_01.mp3")), mp3);
    // The counters were still 0 after the first part, so 1 means a single request for each file in
    // the second.
    EXPECT_EQ(audioGets, 1);
    EXPECT_EQ(chartGets, 1);
}

// Without a server of its own (a server stopped before it listens would never stop).
using SongAddressTest = SongsTest;

TEST_F(SongAddressTest, AddressesThatLeaveTheServersFolderAreRefusedBeforeAnythingIsRead)
{
    struct Case
    {
        const char* address;
        bool refused;
    };
    // What counts is a whole path segment equal to "..", also when written as %2e%2e or between
    // backslashes. Two dots inside a file name or after the question mark do not climb out of the
    // folder and are accepted, as is a leading slash.
    const Case cases[] = {
        {"../../etc/passwd", true}, {"songs/../../x.mp3", true}, {"%2e%2e/%2E%2E/etc/passwd", true},
        {"a\\..\\..\\x.mp3", true}, {"songs/x..y.mp3", false},   {"Song1_01.mp3?v=..", false},
        {"/Song1_01.mp3", false},
    };
    EXPECT_TRUE(SongServer::Set("http://songs.test"));
    for (const Case& c : cases) EXPECT_EQ(SongServer::Resolve(c.address).empty(), c.refused) << c.address;
    EXPECT_TRUE(SongServer::Set(""));

    // Against the shipped songs' file:// folder: nothing is opened, and the song fails at once.
    int requests = 0;
    // The factory counts each request and passes it on. It refers to the local counter, so it is
    // taken out again before the test ends.
    Nuvari::Utils::DownloadFileUtil::SetRequestFactory([&](const std::string& url) {
        ++requests;
        return engine::WebRequest::Get(url);
    });
    SongData song = Song(1, true);
    song.m_urlDownload = "../../../../../../etc/passwd";
    SongDataFactory* factory = MakeCatalogue({song});
    factory->DownloadSongAndBinByID(1);
    Frames(2);
    Nuvari::Utils::DownloadFileUtil::SetRequestFactory({});
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(factory->GetDownloadState(1).m_isFailed);
    // The one DownloadSongAndBinByID call is expected to log the refusal twice, quoting the
    // address as the catalogue gave it.
    EXPECT_EQ(CountLines(errors, "Refused the song address \"../../../../../../etc/passwd\""), 2);
}
