/*
 * Builds the table of clips and transitions that an animator reads. The condition setters return
 * the transition itself, so they chain onto the call that added it.
 */
#include "engine/anim/AnimatorController.h"

namespace engine
{

AnimatorTransition& AnimatorTransition::OnTrigger(std::string name)
{
    conditions.push_back({AnimatorCondition::Kind::Trigger, std::move(name)});
    return *this;
}

AnimatorTransition& AnimatorTransition::If(std::string name)
{
    conditions.push_back({AnimatorCondition::Kind::If, std::move(name)});
    return *this;
}

AnimatorTransition& AnimatorTransition::IfNot(std::string name)
{
    conditions.push_back({AnimatorCondition::Kind::IfNot, std::move(name)});
    return *this;
}

AnimatorTransition& AnimatorTransition::Blend(float seconds)
{
    blend = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::ToSelf()
{
    canTransitionToSelf = true;
    return *this;
}

void AnimatorController::AddState(AnimationClip clip)
{
    // An explicit default set earlier is kept, as only an empty name is filled in.
    if (m_defaultState.empty()) m_defaultState = clip.name;
    m_states.push_back(std::move(clip));
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to)
{
    // The reference points into the vector, and adding another transition may move it, so finish
    // one chain before starting the next.
    AnimatorTransition& t = m_transitions.emplace_back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

AnimatorTransition& AnimatorController::AddExitTransition(std::string from, std::string to)
{
    AnimatorTransition& t = AddTransition(std::move(from), std::move(to));
    t.exitTime = true;
    return t;
}

int AnimatorController::FindState(const std::string& name) const
{
    // With duplicate names the state added first is found.
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
