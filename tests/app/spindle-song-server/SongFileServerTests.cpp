/*
 * Tests the song server from two sides: as a separate program driven through its standard output
 * and exit status, and as a class called in-process. The download tests point the game's song
 * factory at a server address, queue downloads, then run frames until the factory reports them
 * finished, and compare the saved files with the served ones by size. Server processes are asked
 * for port 0, so the real port is known only from the first line they print, which has to be read
 * before anything can connect.
 */
#include "app/spindle-song-server/SongFileServer.h"
#include "engine/web/WebRequest.h"
#include "songs/SongServer.h"
#include "tests/engine/web/LocalHttpServer.h"
#include "tests/songs/SongsTestSupport.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

extern char** environ;

namespace
{
/// spindle-song-server run as a child process, its standard output read line by line.
class ServerProcess
{
public:
    // Starts the program with its standard output and error joined in one pipe, so error messages
    // also arrive through ReadLine. When the pipe or the spawn fails nothing is thrown: m_pid
    // stays at or returns to -1 and ReadLine gives "", which makes the caller's first check on the
    // output fail.
    explicit ServerProcess(std::vector<std::string> args)
    {
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // The program name goes in before any pointer is taken, because inserting moves the
        // strings and would leave argv pointing at old storage.
        args.insert(args.begin(), SONG_SERVER_PROGRAM);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, SONG_SERVER_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to drop its own write end. While it stayed open, fgets would never see
        // the end of the output after the child exits.
        close(out[1]);
        m_out = fdopen(out[0], "r");
    }
    // Ending the process comes first, so a test that returns early on a failed assertion leaves no
    // server running. After an earlier Stop or Wait this only returns the stored status.
    ~ServerProcess()
    {
        Stop();
        if (m_out) fclose(m_out);
    }

    /// The next line it printed, or "" at its end.
    std::string ReadLine()
    {
        char line[4096];
        // Blocks until the child prints a whole line or closes its output. A line longer than 4095
        // characters comes back in pieces, and a blank line looks the same as the end.
        if (!m_out || !fgets(line, sizeof line, m_out)) return "";
        std::string text = line;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    /// Stops it with SIGTERM (unless it ended) and returns its exit status.
    int Stop()
    {
        if (m_pid <= 0) return m_status;
        kill(m_pid, SIGTERM);
        return Wait();
    }
    // Waits for the process to end by itself, without a signal, and keeps the status for later
    // calls.
    int Wait()
    {
        if (m_pid <= 0) return m_status;
        int status = 0;
        waitpid(m_pid, &status, 0);
        // Forgetting the id once it is reaped keeps a later Stop from signalling a number the
        // system may have given to another process.
        m_pid = -1;
        // A process killed by a signal reports -1, so a status of 0 after Stop means the program
        // handled SIGTERM and exited normally.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_status;
    }

private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
    int m_status = -1;
};

// Copies one shipped song file under its own name. copy_file throws if the source is missing or
// the target already exists, which fails the test.
void Copy(const std::string& file, const fs::path& to)
{
    fs::copy_file(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/" + file, to / file);
}
} // namespace

TEST(SongFileServer, ServesOnlyRegularFilesInsideItsRoot)
{
    // The folder holds one case of each kind: a plain file, a file in a subfolder, a hidden file,
    // and a link inside the root whose target lies outside it.
    TempFolder temp;
    const fs::path root = fs::path(temp.Path()) / "songs";
    fs::create_directories(root / "sub");
    std::ofstream(root / "Song_01.mp3") << "audio";
    std::ofstream(root / "sub/Song_02.bin") << "chart";
    std::ofstream(root / ".partial.mp3") << "half";
    std::ofstream(fs::path(temp.Path()) / "secret.txt") << "outside";
    fs::create_symlink(fs::path(temp.Path()) / "secret.txt", root / "link.txt");
    // The expected paths are built from the same canonical root that FileOf receives, so a
    // temporary folder reached through a link doesn't make equal files compare as different.
    const fs::path canonicalRoot = fs::weakly_canonical(root);

    EXPECT_EQ(SongFileServer::FileOf(canonicalRoot, "/Song_01.mp3"), canonicalRoot / "Song_01.mp3");
    EXPECT_EQ(SongFileServer::FileOf(canonicalRoot, "/sub/Song_02.bin"), canonicalRoot / "sub/Song_02.bin");
    // A path with ".." is refused even when it ends inside the root, as "/sub/../Song_01.mp3"
    // does. "//etc/passwd" matters because removing one slash leaves an absolute path, and
    // appending that to a filesystem path replaces the root altogether.
    for (const char* refused : {"/../secret.txt", "/sub/../../secret.txt", "/sub/../Song_01.mp3", "/link.txt",
                                "/.partial.mp3", "/", "/sub", "/missing.mp3", "Song_01.mp3", "//etc/passwd"})
        EXPECT_EQ(SongFileServer::FileOf(canonicalRoot, refused), std::nullopt) << refused;
}

class SongServerDownloadTest : public SongsTest
{
protected:
    /// Frames until no download of the song runs any more (or 20 s pass).
    void FinishDownloads(SongDataFactory* factory, int id)
    {
        // Running out of time isn't reported here; the loop just ends, and the caller's checks on
        // the state or the files then fail.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (factory->GetDownloadState(id).IsDownloading() && std::chrono::steady_clock::now() < deadline)
        {
            Frames(1);
            engine::WebRequest::WaitForWorker(10ms);
        }
    }
};

TEST_F(SongServerDownloadTest, TheGameDownloadsASongFromTheServerAndA404FailsCleanly)
{
    const fs::path root = fs::path(temp.Path()) / "served";
    fs::create_directories(root);
    Copy("WinterWaltz_04.mp3", root);
    Copy("WinterWaltz_04.bin", root);
    ServerProcess server({"--port", "0", "--root", root.string()});
    const std::string banner = server.ReadLine();
    const auto at = banner.find("http://127.0.0.1:");
    ASSERT_NE(at, std::string::npos) << banner;
    const std::string address = banner.substr(at, banner.size() - at - 1);
    ASSERT_TRUE(SongServer::Set(address));

    SongData present = Song(4, true);
    // The name differs from the served file on purpose: the request goes to WinterWaltz_04, while
    // the saved files must be called Winter_04.
    present.m_name = "Winter_04";
    present.m_urlDownload = "WinterWaltz_04.mp3";
    // No file for song 5 is put in the served folder, so its requests get a 404. The log check
    // below expects them under the song's own name.
    SongData absent = Song(5, true);
    SongDataFactory* factory = MakeCatalogue({present, absent});
    factory->DownloadSongAndBinByID(4);
    factory->DownloadSongAndBinByID(5);
    FinishDownloads(factory, 4);
    FinishDownloads(factory, 5);

    ASSERT_NE(factory->GetSongDataByID(4)->m_audioClip, nullptr);
    EXPECT_EQ(fs::file_size(temp / "data/Winter_04.mp3"), fs::file_size(root / "WinterWaltz_04.mp3"));
    EXPECT_EQ(fs::file_size(temp / "data/Winter_04.bin"), fs::file_size(root / "WinterWaltz_04.bin"));
    EXPECT_FALSE(factory->GetDownloadState(4).m_isFailed);

    const SongDownloadState failed = factory->GetDownloadState(5);
    EXPECT_TRUE(failed.m_isFailed);
    EXPECT_FALSE(failed.IsDownloading());
    EXPECT_EQ(factory->GetSongDataByID(5)->m_audioClip, nullptr);
    EXPECT_FALSE(fs::exists(temp / ("data/" + absent.m_name + ".mp3")));

    // The log is read after the server has ended. What it printed stays in the pipe, and the
    // closed write end gives the "" that finishes the loop.
    EXPECT_EQ(server.Stop(), 0);
    std::vector<std::string> log;
    for (std::string line = server.ReadLine(); !line.empty(); line = server.ReadLine()) log.push_back(line);
    EXPECT_EQ(CountLines(log, "GET /WinterWaltz_04.mp3 200"), 1);
    EXPECT_EQ(CountLines(log, "GET /" + absent.m_name + ".mp3 404"), 4) << "the first attempt and three retries";
}

// Many clients connecting at the same moment, before any thread accepts: the kernel must hold every
// connection request (a short queue drops some, and their clients retry only a second later), and each
// connection is then answered.
TEST(SongFileServer, HoldsManyConnectionRequestsUntilItAnswersThem)
{
    TempFolder temp;
    std::ofstream(fs::path(temp.Path()) / "Song_01.bin") << "chart";
    SongFileServer server(temp.Path(), nullptr);
    // The clients below connect before Listen runs, which can only succeed if Bind already leaves
    // the socket listening.
    const auto bound = server.Bind("127.0.0.1", 0);
    ASSERT_TRUE(bound) << bound.ErrorText();
    constexpr int CLIENTS = 64;
    std::vector<int> clients;
    for (int i = 0; i < CLIENTS; ++i)
    {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        // Only a dropped request would wait this long: the kernel's first retry comes after a second.
        const timeval limit{2, 0};
        // On Linux the send timeout also limits connect, so a dropped request makes connect fail
        // after two seconds instead of hanging the test.
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "client " << i;
        clients.push_back(client);
    }
    // The thread starts only after the last fatal assertion. Returning from the test with an
    // unjoined std::thread would terminate the whole program.
    std::thread listening([&server] { server.Listen(); });
    int answered = 0;
    for (const int client : clients)
    {
        // "Connection: close" makes the server end the connection after its answer, which is what
        // lets the read loop finish with 0.
        const std::string request = "GET /Song_01.bin HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        std::string response;
        if (write(client, request.data(), request.size()) == static_cast<ssize_t>(request.size()))
        {
            char buffer[512];
            for (ssize_t got; (got = read(client, buffer, sizeof buffer)) > 0;)
                response.append(buffer, std::size_t(got));
        }
        if (response.starts_with("HTTP/1.1 200") && response.ends_with("chart")) ++answered;
        close(client);
    }
    // Listen has to be stopped before the join, or the join would wait for a thread that is still
    // serving.
    server.Stop();
    listening.join();
    EXPECT_EQ(answered, CLIENTS);
}

TEST(SongFileServer, APortInUseIsAClearError)
{
    TempFolder temp;
    ServerProcess first({"--port", "0", "--root", temp.Path()});
    const std::string banner = first.ReadLine();
    const auto colon = banner.rfind(':');
    ASSERT_NE(colon, std::string::npos) << banner;
    // Takes only the digits between the last colon and the closing character: with the colon at 36
    // of 43 characters, 43 - 36 - 2 = 5 digits.
    const std::string port = banner.substr(colon + 1, banner.size() - colon - 2);

    ServerProcess second({"--port", port, "--root", temp.Path()});
    EXPECT_EQ(second.ReadLine(), "spindle-song-server: cannot listen on 127.0.0.1:" + port +
                                     ": the port is in use (choose another with --port N)");
    // Wait instead of Stop, because the program must exit with 1 by itself; a SIGTERM could change
    // the status. The first server holds the port until the end of the test.
    EXPECT_EQ(second.Wait(), 1);

    ServerProcess badRoot({"--root", temp / "missing"});
    EXPECT_EQ(badRoot.ReadLine(), "spindle-song-server: " + (temp / "missing") + " is not a folder");
    EXPECT_EQ(badRoot.Wait(), 1);
}

TEST_F(SongServerDownloadTest, AStalledDownloadFailsAfterItsRetriesAndCanBeTriedAgain)
{
    LocalHttpServer server;
    // Atomic because the request handler runs on the server's threads while the test changes the
    // flag.
    std::atomic<bool> stall = true;
    std::atomic<int> hits = 0;
    const std::string audio = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/PolarSprint_06.mp3";
    const std::string chart = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/PolarSprint_06.bin";
    server.Routes().Get("/(.*)", [&](const httplib::Request& req, httplib::Response& res) {
        ++hits;
        if (stall) server.HoldBack().Wait();
        std::ifstream in(req.path.ends_with(".bin") ? chart : audio, std::ios::binary);
        res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "application/octet-stream");
    });
    server.Start();
    ASSERT_TRUE(SongServer::Set(server.Url("")));
    SongDataFactory* factory = MakeCatalogue({Song(6, true)});

    // With the three retries seen in the 404 test, four attempts of 300 frames take about 1200, so
    // the limit of 2000 ends the loop only if the download never gives up.
    factory->DownloadSong(*factory->GetSongDataByID(6));
    // Polls, not seconds, count: with no byte arriving, every attempt gives up after 300 frames.
    for (int frame = 0; frame < 2000 && factory->GetDownloadState(6).IsDownloading(); ++frame) Frames(1);
    const SongDownloadState failed = factory->GetDownloadState(6);
    EXPECT_FALSE(failed.IsDownloading()) << "no endless \"Downloading...\"";
    EXPECT_TRUE(failed.m_isFailed);
    EXPECT_EQ(failed.m_failMessage, "The song Song 6 could not be downloaded");
    EXPECT_FALSE(fs::exists(temp / "data/Song6_06.mp3"));

    // The flag is cleared before the gate opens, so the retry's requests skip the wait while the
    // handlers still held there are let go.
    stall = false;
    server.HoldBack().Open();
    factory->RetryDownload(6);
    FinishDownloads(factory, 6);
    EXPECT_FALSE(factory->GetDownloadState(6).m_isFailed);
    EXPECT_NE(factory->GetSongDataByID(6)->m_audioClip, nullptr);
    EXPECT_EQ(fs::file_size(temp / "data/Song6_06.mp3"), fs::file_size(audio));
    EXPECT_EQ(fs::file_size(temp / "data/Song6_06.bin"), fs::file_size(chart));
}

TEST_F(SongServerDownloadTest, WithoutAServerTheShippedSongsDownloadThroughTheSamePath)
{
    const std::string shipped = std::string(SPINDLE_SOURCE_DIR) + "/assets/songs";
    EXPECT_EQ(fs::weakly_canonical(SongServer::AssetsFolder() + "/songs"), fs::weakly_canonical(shipped));
    EXPECT_TRUE(SongServer::Address().starts_with("file://"));
    // Written straight to the preferences, past Set, to show that Address itself drops the
    // trailing slash of a stored value. Set, in contrast, refuses an address without a scheme.
    ASSERT_TRUE(engine::PlayerPrefs::SetString(SongServer::SETTING_KEY, "http://lan-box:8765/"));
    EXPECT_EQ(SongServer::Address(), "http://lan-box:8765");
    EXPECT_FALSE(SongServer::Set("lan-box:8765"));
    ASSERT_TRUE(engine::PlayerPrefs::DeleteKey(SongServer::SETTING_KEY));

    SongDataFactory* factory = MakeCatalogue({});
    ASSERT_TRUE(factory->LoadCatalogue(SongServer::CataloguePath()));
    factory->DownloadSongAndBinByID(2);
    FinishDownloads(factory, 2);
    EXPECT_NE(factory->GetSongDataByID(2)->m_audioClip, nullptr);
    EXPECT_EQ(fs::file_size(temp / "data/FrostParade_02.mp3"), fs::file_size(shipped + "/FrostParade_02.mp3"));
    EXPECT_EQ(fs::file_size(temp / "data/FrostParade_02.bin"), fs::file_size(shipped + "/FrostParade_02.bin"));
}
