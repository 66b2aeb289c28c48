// spindle-song-server: serves a folder of song files (<m_name>.mp3 and <m_name>.bin) over plain HTTP,
// so the game can download its songs from another machine with `spindle-rush --server URL`.
#include "app/spindle-song-server/SongFileServer.h"
#include "engine/cli/ArgParser.h"
#include "engine/storage/AssetFolder.h"
#include "songs/SongServer.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>

namespace
{
const char* USAGE = "Usage: spindle-song-server [--port N] [--root DIR] [--host ADDRESS]\n"
                    "  Serves the files under DIR (default: the songs that ship with the game) over HTTP.\n"
                    "  --port N          port to listen on (default 8765; 0 picks a free one)\n"
                    "  --host ADDRESS    address to listen on (default 127.0.0.1: this machine only;\n"
                    "                    0.0.0.0 lets other machines download)\n"
                    "  --root DIR        the folder to serve\n"
                    "  The game then uses it with: spindle-rush --server http://HOST:PORT\n";

struct Options
{
    int port = 8765;
    std::string root;
    std::string host = "127.0.0.1";
};
} // namespace

int main(int argc, char** argv)
{
    Options options;
    engine::cli::ArgParser parser("spindle-song-server", USAGE);
    parser.Value("--port", engine::cli::IntOption("--port", options.port, 0, 65535))
        .Value("--root", options.root)
        .Value("--host", options.host);
    if (const auto exitCode = parser.Run(argc, argv)) return *exitCode;
    if (options.root.empty())
    {
        if (auto located = engine::AssetFolder::Locate(); !located)
        {
            std::cerr << "spindle-song-server: " << located.ErrorText() << "\n";
            return 1;
        }
        options.root = SongServer::AssetsFolder() + "/songs";
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.root, ec))
    {
        std::cerr << "spindle-song-server: " << options.root << " is not a folder\n";
        return 1;
    }

    // Ctrl+C and SIGTERM end the server through one thread that waits for them; the server's own
    // threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::mutex outputLock;
    SongFileServer server(options.root, [&](const std::string& line) {
        std::lock_guard guard(outputLock);
        std::cout << line << std::endl;
    });
    if (const auto bound = server.Bind(options.host, options.port); !bound)
    {
        std::cerr << "spindle-song-server: " << bound.ErrorText() << "\n";
        return 1;
    }
    {
        std::lock_guard guard(outputLock);
        std::cout << "spindle-song-server: serving " << std::filesystem::weakly_canonical(options.root).string()
                  << " at http://" << options.host << ":" << server.Port() << "/" << std::endl;
    }
    std::atomic<bool> signalled = false;
    std::thread stopper([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        signalled = true;
        server.Stop();
    });
    const bool ok = server.Listen();
    // Listen also ends when the server fails; wake the waiting thread so it can be joined.
    if (!signalled) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    if (!ok)
    {
        std::cerr << "spindle-song-server: the server stopped on an error\n";
        return 1;
    }
    return 0;
}
