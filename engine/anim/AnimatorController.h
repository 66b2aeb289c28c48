#pragma once

#include "engine/anim/AnimationClip.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{

/// What a transition waits for: a trigger that was set (and is consumed by the transition), or a bool
/// with a given value.
struct AnimatorCondition
{
    enum class Kind
    {
        Trigger,
        If,
        IfNot,
    };
    Kind kind = Kind::Trigger;
    std::string parameter;
};

/// A way from one state to another. With `exitTime` the transition is taken when the source clip ends
/// (a clip that does not loop); otherwise as soon as every condition holds, checked once per step.
struct AnimatorTransition
{
    /// The source state; empty for any state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool exitTime = false;
    /// Whether a transition from any state may restart the state it is in.
    bool canTransitionToSelf = false;
    /// Seconds over which the old pose blends into the new one.
    float blend = 0.08f;

    AnimatorTransition& OnTrigger(std::string name);
    AnimatorTransition& If(std::string name);
    AnimatorTransition& IfNot(std::string name);
    AnimatorTransition& Blend(float seconds);
    AnimatorTransition& ToSelf();
};

/// The states of an animator and the ways between them: immutable once built, and shared by every copy
/// of a model (a pooled enemy's animator reads the one controller of its kind).
class AnimatorController
{
public:
    /// Adds a state playing `clip`, named after the clip. The first state added is the default.
    void AddState(AnimationClip clip);
    void SetDefaultState(std::string name) { m_defaultState = std::move(name); }
    /// A bool parameter and the value it takes on every activation.
    void AddBool(std::string name, bool defaultValue = false) { m_boolDefaults[std::move(name)] = defaultValue; }
    AnimatorTransition& AddTransition(std::string from, std::string to);
    /// When `from` ends, go on to `to`.
    AnimatorTransition& AddExitTransition(std::string from, std::string to);

    const std::vector<AnimationClip>& states() const { return m_states; }
    const std::vector<AnimatorTransition>& transitions() const { return m_transitions; }
    const std::map<std::string, bool, std::less<>>& boolDefaults() const { return m_boolDefaults; }
    const std::string& defaultState() const { return m_defaultState; }
    /// The index of a state, or -1.
    int FindState(const std::string& name) const;

private:
    std::vector<AnimationClip> m_states;
    std::vector<AnimatorTransition> m_transitions;
    std::map<std::string, bool, std::less<>> m_boolDefaults;
    std::string m_defaultState;
};

} // namespace engine
