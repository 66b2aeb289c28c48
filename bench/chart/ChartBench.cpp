// Throughput of the chart pipeline on a large generated chart: decryption, parsing and note
// generation, each in MB of MIDI per second, and the fixed cost of the key derivation.
//
//   build/bin/chart_bench                       run the benchmarks
//   build/bin/chart_bench --write-chart FILE    write the benchmark's MIDI file (for compare_mido.py)

#include "bench/chart/BenchChart.h"
#include "bench/support/BenchMain.h"
#include "chart/BinaryContentFile.h"
#include "chart/ContentNoteGenerator.h"
#include "chart/CryptoHelper.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

using Nuvari::Content::ChartKeySettings;
using Nuvari::Content::CryptoHelper;
using Nuvari::Data::ContentNoteGenerator;
using Nuvari::Data::Difficulty;
using Nuvari::Synth::BinaryContent::BinaryContentFile;

namespace
{

// Decimal megabytes, matching the division by 1e6 in SetMidiBytes.
constexpr size_t CHART_BYTES = 10 * 1000 * 1000;

// Built on the first call and then kept, so the benchmarks and --write-chart work on the same
// bytes.
const std::vector<uint8_t>& Midi()
{
    static const std::vector<uint8_t> midi = MakeBenchChart(CHART_BYTES);
    return midi;
}

// The same MIDI in encrypted form, made once as input for the decryption benchmark.
const std::vector<uint8_t>& Chart()
{
    static const std::vector<uint8_t> chart = CryptoHelper::EnCryptContentFile(Midi());
    return chart;
}

// Counts the plain MIDI bytes for decryption too, so the rates of all stages compare directly.
// Call it after the timing loop, when the number of iterations is final: 20 rounds of 10 MB count
// as 200 MB.
void SetMidiBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Midi().size()));
    state.counters["MIDI_MB"] = static_cast<double>(Midi().size()) / 1e6;
}

// Sets no byte count, because this cost does not depend on the size of the chart.
void BM_KeyDerivation(benchmark::State& state)
{
    const ChartKeySettings settings;
    for (auto _ : state)
    {
        const auto digest = CryptoHelper::PasswordDigest(settings.passPhrase);
        benchmark::DoNotOptimize(CryptoHelper::DeriveKey(digest, settings.salt));
    }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond);

void BM_Decrypt(benchmark::State& state)
{
    const ChartKeySettings settings;
    // Derived outside the loop, so that only the decryption is timed.
    const auto key = CryptoHelper::DeriveKey(CryptoHelper::PasswordDigest(settings.passPhrase), settings.salt);
    for (auto _ : state) benchmark::DoNotOptimize(CryptoHelper::DecryptWithKey(Chart(), key));
    SetMidiBytes(state);
}
BENCHMARK(BM_Decrypt)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The file is built and released inside the loop, so both count towards the time.
        BinaryContentFile file(Midi());
        benchmark::DoNotOptimize(file.EventCount());
    }
    SetMidiBytes(state);
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_Generate(benchmark::State& state)
{
    const BinaryContentFile parsed(Midi());
    size_t notes = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        BinaryContentFile file = parsed; // generation merges the file, so each round needs a fresh one
        // Only the copy is left out of the timing; releasing it at the end of the round is
        // included.
        state.ResumeTiming();
        notes = ContentNoteGenerator::GenerateFromFile(file, Difficulty::Easy).size();
    }
    SetMidiBytes(state);
    state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond);

// Times the whole way from MIDI bytes to notes through the generator's own entry point. The list
// arrives in a callback, which keeps its size for the counter.
void BM_ParseAndGenerate(benchmark::State& state)
{
    ContentNoteGenerator generator;
    size_t notes = 0;
    for (auto _ : state)
        generator.GenerateNotes(
            Midi(), Difficulty::Easy, nullptr, [&](std::vector<Nuvari::Data::NoteData> list) { notes = list.size(); },
            nullptr);
    SetMidiBytes(state);
    state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(BM_ParseAndGenerate)->Unit(benchmark::kMillisecond);

int WriteChart(const char* path)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(Midi().data()), static_cast<std::streamsize>(Midi().size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // late, such as on a full disk, as well as a file that did not open.
    out.close();
    if (!out)
    {
        std::cerr << "Cannot write " << path << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Only this exact form writes the file; other arguments go on to the benchmark runner.
    if (argc == 3 && std::strcmp(argv[1], "--write-chart") == 0) return WriteChart(argv[2]);
    return RunBenchmarks(argc, argv);
}
