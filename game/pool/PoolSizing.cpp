/*
 * Finds the busiest stretch of a song with a sliding window and grows each pool list to match,
 * never shrinking one.
 */
#include "game/pool/PoolSizing.h"

#include "game/pool/PoolManager.h"

#include <algorithm>

int PoolSizing::MostNotesWithin(const std::vector<NodeData>& notes, float seconds)
{
    std::vector<float> times;
    times.reserve(notes.size());
    for (const NodeData& note : notes) times.push_back(note.m_timeAppear);
    std::sort(times.begin(), times.end());
    int most = 0;
    std::size_t first = 0;
    // With times 0, 1, 1.5 and 3 and a span of 1.5, the window reaches three notes at 1.5, then
    // drops 0 and 1 at time 3, so the result is 3.
    for (std::size_t last = 0; last < times.size(); ++last)
    {
        while (times[last] - times[first] > seconds) ++first;
        most = std::max(most, static_cast<int>(last - first + 1));
    }
    return most;
}

int PoolSizing::Need(const std::vector<NodeData>& notes, const Use& use)
{
    return MostNotesWithin(notes, use.seconds + SLACK) * use.perNote + use.extra;
}

void PoolSizing::Grow(PoolManager& pool, const std::vector<NodeData>& notes, const std::vector<Use>& uses)
{
    for (const Use& use : uses)
    {
        // GetCount would throw for a key the pool lacks.
        if (pool.m_ListPools.find(use.key) == pool.m_ListPools.end()) continue;
        const int missing = Need(notes, use) - pool.GetCount(use.key);
        if (missing > 0) pool.Spawn(use.key, missing);
    }
}
