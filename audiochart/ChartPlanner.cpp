#include "audiochart/ChartPlanner.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace audiochart
{

namespace
{

struct Candidate
{
    size_t onset;
    bool onGrid;
    float strength;
};

// Lanes that follow the melody: a higher note moves right, a lower one left, a leap of more than a third
// two lanes; a repeated note or one without a clear pitch keeps the lane.
class LaneWalk
{
public:
    int Next(float pitch)
    {
        if (pitch < 0.0f) return m_lane;
        if (m_pitch >= 0.0f)
        {
            const float step = pitch - m_pitch;
            const int move = std::abs(step) < 0.5f ? 0 : (std::abs(step) > 4.5f ? 2 : 1);
            m_lane = std::clamp(m_lane + (step > 0 ? move : -move), 0, LANE_COUNT - 1);
        }
        m_pitch = pitch;
        return m_lane;
    }

private:
    int m_lane = LANE_COUNT / 2;
    float m_pitch = -1.0f;
};

bool FarEnough(const std::set<double>& chosen, double time, double gap)
{
    auto after = chosen.lower_bound(time);
    if (after != chosen.end() && *after - time < gap) return false;
    return after == chosen.begin() || time - *std::prev(after) >= gap;
}

std::vector<size_t> PickLevel(const std::vector<Onset>& onsets, const std::vector<Candidate>& ranked, LevelRule rule)
{
    const double active = onsets.back().time - onsets.front().time;
    const auto wanted = static_cast<size_t>(std::max(1.0, std::round(rule.notesPerSecond * active)));
    std::set<double> times;
    std::vector<size_t> picked;
    for (const Candidate& candidate : ranked)
    {
        if (picked.size() >= wanted) break;
        const double time = onsets[candidate.onset].time;
        if (!FarEnough(times, time, rule.minGap)) continue;
        times.insert(time);
        picked.push_back(candidate.onset);
    }
    std::sort(picked.begin(), picked.end());
    return picked;
}

} // namespace

const std::array<LevelRule, LEVEL_COUNT>& LevelRules()
{
    static const std::array<LevelRule, LEVEL_COUNT> rules{{
        {0.9, 0.5},  // SuperEasy
        {0.5, 1.0},  // Easy
        {0.3, 1.7},  // Normal
        {0.2, 2.0},  // Advanced
        {0.12, 4.0}, // SuperHard
    }};
    return rules;
}

ChartPlan PlanChart(const std::vector<Onset>& onsets, const BeatGrid& grid, const std::vector<float>& pitches)
{
    ChartPlan plan;
    plan.secondsPerBeat = grid.secondsPerBeat;
    if (onsets.empty()) return plan;
    std::vector<Candidate> ranked;
    for (size_t i = 0; i < onsets.size(); ++i)
        ranked.push_back({i, grid.EighthDistance(onsets[i].time) <= GRID_TOLERANCE, onsets[i].strength});
    // On the grid first, then the stronger; equal ones by time, so the same audio gives the same chart.
    std::sort(ranked.begin(), ranked.end(), [](const Candidate& a, const Candidate& b) {
        if (a.onGrid != b.onGrid) return a.onGrid;
        if (a.strength != b.strength) return a.strength > b.strength;
        return a.onset < b.onset;
    });
    for (int level = 0; level < LEVEL_COUNT; ++level)
    {
        LaneWalk walk;
        for (const size_t onset : PickLevel(onsets, ranked, LevelRules()[static_cast<size_t>(level)]))
            plan.levels[static_cast<size_t>(level)].push_back(
                {onsets[onset].time, walk.Next(onset < pitches.size() ? pitches[onset] : -1.0f)});
    }
    return plan;
}

} // namespace audiochart
