#pragma once

#include "engine/core/Coroutine.h"

namespace engine
{

/// The progress of a scene that loads in the background. A routine can `co_await *operation`.
class AsyncOperation : public RoutineAwaitable
{
public:
    /// 0 when requested, 0.9 once the scene is ready to switch to, 1 when it is the loaded scene.
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    /// While false the load stops at 0.9 and the old scene stays; set it true to switch.
    bool allowSceneActivation() const { return m_allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { m_allowSceneActivation = allow; }

    bool await_ready() const noexcept { return m_done; }
    void await_suspend(Coroutine::Handle waiting);
    void await_resume() const noexcept {}

private:
    friend class World;
    static bool IsDone(void* self) { return static_cast<AsyncOperation*>(self)->m_done; }

    float m_progress = 0.0f;
    bool m_done = false;
    bool m_allowSceneActivation = true;
};

} // namespace engine
