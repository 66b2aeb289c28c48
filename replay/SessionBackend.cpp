/*
 * Answers the engine's clock questions from the recorder or, once Watch() has been called, from
 * the replay it created.
 */
#include "replay/SessionBackend.h"

ReplayBackend& SessionBackend::Watch(const Replay& replay)
{
    m_recorder.End();
    // The new ReplayBackend keeps a reference to `replay`, which must outlive it.
    m_watched = std::make_unique<ReplayBackend>(m_inner, replay);
    return *m_watched;
}

engine::IBackend& SessionBackend::Active()
{
    if (m_watched) return *m_watched;
    return m_recorder;
}

double SessionBackend::RealtimeSinceStartup() const
{
    return const_cast<SessionBackend*>(this)->Active().Clock().RealtimeSinceStartup();
}

double SessionBackend::FixedStep() const
{
    return const_cast<SessionBackend*>(this)->Active().Clock().FixedStep();
}
