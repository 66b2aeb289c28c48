#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Transform;

/// Plays the states of an `AnimatorController` on a model: each step it advances the current clip by the
/// frame time, takes the transitions whose triggers or bools are set, poses the model's named parts and
/// calls the listeners of every animation event the clip passed, each exactly once per pass, however long
/// the frame. Every activation starts over from the default state with the bools at their defaults and
/// no trigger set.
class Animator : public Component
{
public:
    /// Shared: every copy of a model plays the one immutable controller of its kind.
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_controller.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    /// A bool's value; false for one never declared or set.
    bool GetBool(std::string_view name) const;

    /// Jumps to a state at its start (no blend).
    void Play(std::string_view state);
    /// The name of the current state; empty without a controller.
    const std::string& currentState() const;
    /// Seconds into the current state's clip (a loop counts from its last start).
    float stateTime() const { return m_time; }
    bool IsInState(std::string_view state) const { return currentState() == state; }

    /// Calls `handler` each time a clip passes an event named `function`. `owner` tells the listeners of
    /// one component apart, so that it can remove them again.
    void AddEventListener(std::string function, std::function<void()> handler, const void* owner = nullptr);
    void RemoveEventListeners(const void* owner);

    /// Playback speed; 0 holds the pose.
    float speed = 1.0f;

    /// Finds the animated parts again (the animator binds them when it first runs, so a model adds its
    /// animator after its parts, or calls this once they exist).
    void Rebind();

    /// One step by `seconds` of clip time (the frame step uses the frame time).
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    /// After the frame's updates and routines, so that a trigger set by either plays in the same frame.
    void LateUpdate() override;

private:
    struct Slot
    {
        Transform* part = nullptr;
        TrackProperty property = TrackProperty::LocalEulerAngles;
        Vector3 restVector;
        Quaternion restRotation;
    };
    struct Listener
    {
        std::string function;
        std::function<void()> handler;
        const void* owner = nullptr;
    };

    void Bind();
    void ResetToDefault();
    void EnterState(int state, float blend);
    bool TakeConditionTransition();
    const AnimatorTransition* ExitTransition() const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool FireEvents(float fromExclusive, float toInclusive);
    void ApplyPose();
    void SampleState(int state, float time, std::vector<Vector3>& values) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<Slot> m_slots;
    std::vector<std::vector<int>> m_trackSlots; // per state, per track: the slot it drives (-1: no part)
    bool m_bound = false;

    std::map<std::string, bool, std::less<>> m_bools;
    std::set<std::string, std::less<>> m_triggers;
    std::vector<Listener> m_listeners;

    int m_state = -1;
    float m_time = 0.0f;
    float m_firedUpTo = -1.0f; // events at or before this clip time have fired in this pass
    int m_previousState = -1;
    float m_previousTime = 0.0f;
    float m_blendLength = 0.0f;
    float m_blendElapsed = 0.0f;
    unsigned m_epoch = 0; // changes on every reset, so a listener that reactivates us ends the step
    std::vector<Vector3> m_values;
    std::vector<Vector3> m_previousValues;
};

} // namespace engine
