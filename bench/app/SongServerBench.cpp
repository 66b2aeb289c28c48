// The song server under many clients at once, beside `python3 -m http.server` on the same load: 64
// clients, each starting on a fresh connection, share 3,200 fetches of 800 song-sized files (32 KiB).
// Argument 0: a client keeps its connection while the server does; 1: a new connection for every
// request. A connection request the server's queue drops is retried by the kernel a second later, so
// the longest wait shows a queue that is too short. x_python compares with the yardstick's run of the
// same argument.
//
//   build/bin/song_server_bench [--benchmark_filter=Ours]

#include "bench/app/ProcessRun.h"
#include "tests/support/FreePort.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int CLIENTS = 64;
constexpr int FILES = 800;
constexpr int ROUNDS = 4;
constexpr std::size_t FILE_BYTES = 32 * 1024;
constexpr double LONG_WAIT_SECONDS = 0.5;

double g_pythonRequestsPerSecond[2] = {0.0, 0.0};

struct Load
{
    double seconds = 0.0;
    std::vector<double> waits; // one per request, seconds from asking to the last byte
    int failures = 0;
};

// The served files, removed when the program ends.
struct SongFiles
{
    std::string folder = bench::MakeTemporaryFolder("spindle-server-bench");

    SongFiles()
    {
        const std::string bytes(FILE_BYTES, 'x');
        for (int i = 0; i < FILES; ++i) std::ofstream(folder + "/Song_" + std::to_string(i) + ".mp3") << bytes;
    }
    ~SongFiles() { std::filesystem::remove_all(folder); }
};

const std::string& SongFolder()
{
    static const SongFiles files;
    return files.folder;
}

bool WaitUntilListening(int port)
{
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(std::uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        if (connected) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void*)
{
    return size * count;
}

// One client: a handle of its own, so it reuses its connection for as long as the server keeps it.
void Client(int port, bool freshEachTime, std::atomic<int>& next, std::vector<double>& waits,
            std::atomic<int>& failures)
{
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, freshEachTime ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 120L);
    for (int request = next++; request < FILES * ROUNDS; request = next++)
    {
        const std::string url =
            "http://127.0.0.1:" + std::to_string(port) + "/Song_" + std::to_string(request % FILES) + ".mp3";
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        const auto start = std::chrono::steady_clock::now();
        long code = 0;
        if (curl_easy_perform(easy) != CURLE_OK || curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK ||
            code != 200)
            ++failures;
        waits.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    curl_easy_cleanup(easy);
}

Load RunLoad(int port, bool freshEachTime)
{
    std::atomic<int> next = 0;
    std::atomic<int> failures = 0;
    std::vector<std::vector<double>> waits(CLIENTS);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int i = 0; i < CLIENTS; ++i)
        clients.emplace_back(Client, port, freshEachTime, std::ref(next), std::ref(waits[std::size_t(i)]),
                             std::ref(failures));
    for (std::thread& client : clients) client.join();
    Load load;
    load.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& list : waits) load.waits.insert(load.waits.end(), list.begin(), list.end());
    load.failures = failures;
    return load;
}

void Serve(benchmark::State& state, const std::vector<std::string>& argv, int port, bool isYardstick)
{
    const int server = bench::StartProcess(argv);
    if (server < 0 || !WaitUntilListening(port))
    {
        bench::StopProcess(server);
        state.SkipWithError("the server did not start");
        return;
    }
    const bool fresh = state.range(0) != 0;
    state.SetLabel(fresh ? "a new connection per request" : "kept-alive connections");
    double seconds = 0.0, longest = 0.0, p99 = 0.0;
    int requests = 0, longWaits = 0, failures = 0;
    for (auto _ : state)
    {
        Load load = RunLoad(port, fresh);
        state.SetIterationTime(load.seconds);
        std::sort(load.waits.begin(), load.waits.end());
        seconds += load.seconds;
        requests += int(load.waits.size());
        failures += load.failures;
        longest = std::max(longest, load.waits.back());
        p99 = std::max(p99, load.waits[load.waits.size() * 99 / 100]);
        longWaits += int(
            std::count_if(load.waits.begin(), load.waits.end(), [](double wait) { return wait >= LONG_WAIT_SECONDS; }));
    }
    bench::StopProcess(server);
    // The yardstick's failures are part of its figure; ours must answer everything.
    if (failures > 0 && !isYardstick) state.SkipWithError("some requests failed");
    state.counters["failed"] = failures;
    const double perSecond = seconds > 0.0 ? requests / seconds : 0.0;
    if (isYardstick) g_pythonRequestsPerSecond[fresh] = perSecond;
    state.counters["requests_per_s"] = perSecond;
    state.counters["longest_wait_s"] = longest;
    state.counters["p99_wait_s"] = p99;
    state.counters["waits_over_0.5s"] = longWaits;
    if (!isYardstick && g_pythonRequestsPerSecond[fresh] > 0.0)
        state.counters["x_python"] = perSecond / g_pythonRequestsPerSecond[fresh];
}

void PythonHttpServer(benchmark::State& state)
{
    const int port = spindle_test::FreePort();
    Serve(state,
          {"/usr/bin/python3", "-m", "http.server", std::to_string(port), "--bind", "127.0.0.1", "--directory",
           SongFolder()},
          port, true);
}

void Ours(benchmark::State& state)
{
    const int port = spindle_test::FreePort();
    Serve(state, {bench::OwnFolder() + "/spindle-song-server", "--port", std::to_string(port), "--root", SongFolder()},
          port, false);
}

// The yardstick first, so that ours can say how many times faster it is.
BENCHMARK(PythonHttpServer)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Ours)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace
