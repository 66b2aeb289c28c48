/*
 * Moves a playing run ahead: it checks that a jump is possible, switches the run to unsaved
 * progress, advances the note index and the clock, then shifts the song by the same amount. Each
 * refusal returns its message before anything on the run changes.
 */
#include "console/RunJump.h"

#include "console/UnsavedRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/MusicManager.h"
#include "game/RunTrace.h"
#include "game/SnowGamePlayManager.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Null unless there is a music manager with a source that is sounding now, so one check covers all
// three cases.
engine::AudioSource* PlayingSong()
{
    MusicManager* music = MusicManager::Instance();
    engine::AudioSource* source = music ? music->audio.Get() : nullptr;
    return source && source->isPlaying() ? source : nullptr;
}

std::string Seconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", value);
    return text;
}
} // namespace

std::string RunJump::Forward(SnowGamePlayManager& run, double seconds)
{
    using GameState = SnowGamePlayManager::GameState;
    if (run.m_gameState != GameState::PLAYING) return "jump: the run is not playing";
    engine::AudioSource* song = PlayingSong();
    // Before the song sounds its start is still a timed routine of the run, which a jump cannot move.
    if (!song) return "jump: the song has not started yet";
    const auto notes = static_cast<int32_t>(run.m_nodeData.size());
    if (run.indexNode >= notes) return "jump: every note is already on the road";

    // A second jump finds the component already there, so the link is not wrapped twice.
    if (!run.GetComponent<UnsavedRun>())
        run.m_links.progress = run.gameObject()->AddComponent<UnsavedRun>(run.m_links.progress);
    const float target = run.m_timePlay + static_cast<float>(seconds);
    // The last note always comes, so the song still ends as a song does.
    int32_t next = run.indexNode;
    while (next < notes - 1 && run.m_nodeData[next].m_timeAppear < target) ++next;
    run.indexNode = next;
    // The clock stops at the last note when the target lies beyond it: from 10 s, a 60 s jump with
    // the last note at 50 s lands on 50, and moved is 40.
    run.m_timePlay = std::min(target, run.m_nodeData[next].m_timeAppear);
    const double moved = run.m_timePlay - (target - static_cast<float>(seconds));
    song->SetTime(song->time() + moved);
    RunTrace::Write(RunTrace::Line("console_jump", run.m_timePlay, song->time()).Add("note", next));
    return "jumped " + Seconds(moved) + " to " + Seconds(run.m_timePlay) + " on the run clock, next note " +
           std::to_string(next + 1) + " of " + std::to_string(notes) + "; this run is not saved";
}
