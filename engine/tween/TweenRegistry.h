#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/RandomSeed.h"
#include "engine/tween/JumpTweenCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTweenCore.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/ValueTweenCore.h"

#include <random>
#include <tuple>
#include <vector>

namespace engine::detail
{

/// Owns every tween record and runs the tweens once a frame. Main thread only.
class TweenRegistry final : public IEngineSystem
{
public:
    /// The one registry; made, and registered with the frame loop, on first use.
    static TweenRegistry& Instance();
    /// The registry unless it has been destroyed at exit (or not made yet), for calls that may come
    /// from other objects' destructors.
    static TweenRegistry* Existing() { return s_existing; }

    /// A fresh record of that kind, running from the next update.
    template <class Record> Record& Create()
    {
        if (m_needsSweep && m_walking == 0) Sweep();
        Record& record = std::get<TweenPool<Record>>(m_pools).Acquire();
        m_roots.push_back(&record);
        return record;
    }

    /// Ends a tween that is not part of a sequence, first sending it to its end if `complete`.
    void Kill(TweenCore& core, bool complete);
    /// Sends a finite tween to its end at once.
    void Complete(TweenCore& core);
    /// Plays a tween again from its start, delay included.
    void Restart(TweenCore& core);
    /// A tween placed in a sequence is run by the sequence from now on.
    void Adopt(SequenceCore& sequence, TweenCore& child, float at);

    int KillTarget(const void* target, bool complete);
    int CompleteTarget(const void* target);
    int KillAll(bool complete);
    bool IsTweening(const void* target) const;
    int ActiveCount() const;
    /// Records made so far, alive or pooled.
    std::size_t RecordCount() const;

    void Update(float deltaTime, float unscaledDeltaTime);
    void OnFrame(float deltaTime, float unscaledDeltaTime) override { Update(deltaTime, unscaledDeltaTime); }

    std::minstd_rand& Random() { return m_random; }

private:
    TweenRegistry();
    ~TweenRegistry() override;

    /// Applies `action` to every live tween that is not part of a sequence (not to those its callbacks
    /// start); returns how many it was applied to.
    template <class Action> int ForEachRoot(const void* target, bool anyTarget, Action action);
    /// Drops dead tweens and tweens moved into sequences from the list, and recycles the dead.
    void Sweep();

    std::tuple<TweenPool<ValueTweenCore<float>>, TweenPool<ValueTweenCore<Vector2>>, TweenPool<ValueTweenCore<Vector3>>,
               TweenPool<ValueTweenCore<Quaternion>>, TweenPool<ValueTweenCore<Color>>, TweenPool<ShakeTweenCore>,
               TweenPool<JumpTweenCore>, TweenPool<SequenceCore>>
        m_pools;
    std::vector<TweenCore*> m_roots;
    bool m_needsSweep = false;
    bool m_updating = false;
    /// Loops over the list in progress; the list is swept only when none is.
    int m_walking = 0;
    std::minstd_rand m_random{engine::RandomSeed::Next()};

    static inline TweenRegistry* s_existing = nullptr;
};

} // namespace engine::detail
