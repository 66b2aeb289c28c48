#include "chart/BandReport.h"

#include <algorithm>

namespace Nuvari::Data
{

BandReport ReportBand(Difficulty difficulty, const std::vector<NoteData>& notes)
{
    BandReport report;
    report.difficulty = difficulty;
    report.notes = notes.size();
    std::vector<float> times;
    times.reserve(notes.size());
    for (const NoteData& note : notes)
    {
        times.push_back(note.timeAppear);
        ++report.keys[note.nodeID];
    }
    // The generator lists notes by their ends; spacing is about their starts.
    std::sort(times.begin(), times.end());
    // A single note has no gap; past this point `gaps` gets at least one entry, which front() and
    // the median index need.
    if (times.size() < 2) return report;
    report.seconds = times.back() - times.front();
    report.notesPerSecond = report.seconds > 0.0f ? static_cast<float>(times.size()) / report.seconds : 0.0f;
    std::vector<float> gaps;
    gaps.reserve(times.size() - 1);
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    report.closeGaps = static_cast<std::size_t>(
        std::count_if(gaps.begin(), gaps.end(), [](float gap) { return gap < BandReport::CLOSE_GAP; }));
    std::sort(gaps.begin(), gaps.end());
    report.shortestGap = gaps.front();
    // An even count takes the upper middle: 0.2, 0.4, 0.5, 0.9 give 0.5.
    report.medianGap = gaps[gaps.size() / 2];
    return report;
}

} // namespace Nuvari::Data
