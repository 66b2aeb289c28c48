/*
 * Drives a model from a shared controller of clips. `Bind` turns the tracks of all states into
 * slots, one for each pair of part and property, and `m_trackSlots` maps a state's tracks to them.
 * Each step, `Advance` takes at most one condition transition, then spends the step's time on the
 * current clip, firing events and following exit transitions. `ApplyPose` finally samples the
 * state into the slots and writes them to the parts. Listeners run in the middle of a step and may
 * reset or redirect the animator, so `m_epoch` and `m_state` are compared after each call.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

// Bounds the state changes of one step, so that a ring of empty clips cannot hang a frame.
constexpr int MAX_STATE_CHANGES_PER_STEP = 32;

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : m_controller(std::move(controller)) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    // Slots and track indices belong to the old controller's states, so they are dropped with it.
    // On an inactive animator the reset is left to `OnEnable`.
    m_controller = std::move(controller);
    m_bound = false;
    m_slots.clear();
    m_trackSlots.clear();
    if (isActiveAndEnabled()) ResetToDefault();
}

void Animator::SetTrigger(std::string_view name)
{
    // A set holds each name once, so a trigger set twice before a transition takes it counts once.
    // It stays pending across steps until it is taken, reset or cleared by `ResetToDefault`.
    m_triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name)
{
    if (auto it = m_triggers.find(name); it != m_triggers.end()) m_triggers.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const
{
    return m_triggers.find(name) != m_triggers.end();
}

void Animator::SetBool(std::string_view name, bool value)
{
    // The lookup works on the view itself, so only a bool seen for the first time builds a string.
    // `emplace` alone would leave an existing value unchanged.
    if (auto it = m_bools.find(name); it != m_bools.end())
        it->second = value;
    else
        m_bools.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const
{
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}

void Animator::Play(std::string_view state)
{
    // An unknown name keeps the current state and its time; the pose is merely written again.
    if (!m_controller) return;
    const int index = m_controller->FindState(std::string(state));
    if (index >= 0) EnterState(index, 0.0f);
    ApplyPose();
}

const std::string& Animator::currentState() const
{
    // The function returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    if (!m_controller || m_state < 0) return none;
    return m_controller->states()[static_cast<std::size_t>(m_state)].name;
}

void Animator::AddEventListener(std::string function, std::function<void()> handler, const void* owner)
{
    m_listeners.push_back({std::move(function), std::move(handler), owner});
}

void Animator::RemoveEventListeners(const void* owner)
{
    // Passing nullptr removes every listener that was added without an owner.
    std::erase_if(m_listeners, [owner](const Listener& l) { return l.owner == owner; });
}

void Animator::Awake()
{
    Bind();
}

void Animator::Rebind()
{
    // `Bind` does nothing while `m_bound` is set, and it appends to the slots it finds, so the
    // flag and both lists must be cleared first.
    m_bound = false;
    m_slots.clear();
    m_trackSlots.clear();
    Bind();
    ApplyPose();
}

void Animator::OnEnable()
{
    ResetToDefault();
}

void Animator::LateUpdate()
{
    Advance(Time::deltaTime());
}

void Animator::Bind()
{
    // Without a controller the flag stays false, so a later call can still bind.
    if (m_bound || !m_controller) return;
    m_bound = true;
    const auto& states = m_controller->states();
    m_trackSlots.assign(states.size(), {});
    for (std::size_t s = 0; s < states.size(); ++s)
    {
        for (const AnimationTrack& track : states[s].tracks)
        {
            // An empty path animates the animator's own transform.
            Transform* part = track.path.empty() ? &transform() : transform().Find(track.path);
            int slot = -1;
            if (part)
            {
                // Tracks of different states that drive the same property of the same part share
                // one slot, which lets `ApplyPose` blend two states value by value. Two clips that
                // both turn one arm give one slot; a clip that also moves it adds a second.
                auto same = [&](const Slot& x) { return x.part == part && x.property == track.property; };
                auto it = std::find_if(m_slots.begin(), m_slots.end(), same);
                if (it == m_slots.end())
                {
                    Slot fresh{part, track.property, {}, part->localRotation()};
                    // The rest pose is what the part holds at this moment. A rotation track stores
                    // the scale here too, but `ApplyPose` uses only `restRotation` for it.
                    fresh.restVector =
                        track.property == TrackProperty::LocalPosition ? part->localPosition() : part->localScale();
                    m_slots.push_back(fresh);
                    it = m_slots.end() - 1;
                }
                // Kept as an index, because a later `push_back` may move the slots in memory.
                slot = static_cast<int>(it - m_slots.begin());
            }
            // A missing part is recorded as -1 rather than left out, since `SampleState` pairs
            // this list with the clip's tracks by position.
            m_trackSlots[s].push_back(slot);
        }
    }
    m_values.resize(m_slots.size());
    m_previousValues.resize(m_slots.size());
}

void Animator::ResetToDefault()
{
    // Tells a `FireEvents` further up the call stack that its step is over.
    ++m_epoch;
    m_triggers.clear();
    m_bools.clear();
    // With no state to come from, `EnterState` drops the blend, so an activation never fades in
    // from an earlier pose.
    m_state = -1;
    if (!m_controller) return;
    Bind();
    for (const auto& [name, value] : m_controller->boolDefaults()) m_bools.emplace(name, value);
    const int start = m_controller->FindState(m_controller->defaultState());
    // An unknown default falls back to the first state. With no states at all, index 0 would point
    // at nothing, so the next line undoes it.
    EnterState(start >= 0 ? start : 0, 0.0f);
    if (m_controller->states().empty()) m_state = -1;
    ApplyPose();
}

void Animator::EnterState(int state, float blend)
{
    // The state being left is frozen at its current time and serves as the still pose to blend
    // from. This must happen before `m_state` and `m_time` are overwritten.
    m_previousState = m_state;
    m_previousTime = m_time;
    m_blendLength = m_previousState >= 0 ? blend : 0.0f;
    m_blendElapsed = 0.0f;
    m_state = state;
    m_time = 0.0f;
    // Event windows exclude their lower end, so the mark must lie below 0 for an event at time 0
    // to fire.
    m_firedUpTo = -1.0f;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const
{
    // Every condition must hold, and an empty list passes, which lets an exit transition go
    // without any. Triggers are only looked at here, because a later condition may still fail.
    for (const AnimatorCondition& c : transition.conditions)
    {
        switch (c.kind)
        {
        case AnimatorCondition::Kind::Trigger:
            if (!IsTriggerSet(c.parameter)) return false;
            break;
        case AnimatorCondition::Kind::If:
            if (!GetBool(c.parameter)) return false;
            break;
        case AnimatorCondition::Kind::IfNot:
            if (GetBool(c.parameter)) return false;
            break;
        }
    }
    return true;
}

bool Animator::TakeConditionTransition()
{
    const std::string& current = currentState();
    // Transitions are tried in the order they were added, and the first one that fits wins.
    for (const AnimatorTransition& t : m_controller->transitions())
    {
        // A transition without conditions would hold on every step, so it is ignored here.
        if (t.exitTime || t.conditions.empty()) continue;
        // With an empty `from`, a transition to "Hit" is passed over while "Hit" is playing,
        // unless it was marked with `ToSelf`. One that names its source must match the current
        // state, and may lead back to it without that mark.
        if (t.from.empty() ? (t.to == current && !t.canTransitionToSelf) : t.from != current) continue;
        if (!ConditionsHold(t)) continue;
        const int target = m_controller->FindState(t.to);
        if (target < 0) continue;
        // Triggers are consumed only once the target is known to exist, and only those this
        // transition names; others stay pending for a later step.
        for (const AnimatorCondition& c : t.conditions)
            if (c.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(c.parameter);
        EnterState(target, t.blend);
        return true;
    }
    return false;
}

const AnimatorTransition* Animator::ExitTransition() const
{
    const std::string& current = currentState();
    // The target is checked here, so `Advance` can enter it without testing for -1. There is no
    // any-state case: `from` must name the current state.
    for (const AnimatorTransition& t : m_controller->transitions())
        if (t.exitTime && t.from == current && ConditionsHold(t) && m_controller->FindState(t.to) >= 0) return &t;
    return nullptr;
}

bool Animator::FireEvents(float fromExclusive, float toInclusive)
{
    // Returns false when a handler reset the animator, changed its state or disabled it. The
    // caller must then leave at once without storing its own time, which would overwrite what the
    // handler set up.
    const unsigned epoch = m_epoch;
    const int state = m_state;
    const AnimationClip& clip = m_controller->states()[static_cast<std::size_t>(state)];
    for (const AnimationEvent& e : clip.events)
    {
        // The window is open below and closed above: going from 0.2 to 0.4 skips an event at 0.2,
        // which the previous window fired, and fires one at 0.4.
        if (e.time <= fromExclusive || e.time > toInclusive) continue;
        // Recorded before the handlers run. The test above reads the parameter instead, so a
        // second event at the same time still fires.
        m_firedUpTo = e.time;
        // A listener may add listeners, so iterate by index over a count taken now.
        const std::size_t count = m_listeners.size();
        // The second bound covers handlers that remove listeners; those added meanwhile wait for
        // the next event.
        for (std::size_t i = 0; i < count && i < m_listeners.size(); ++i)
        {
            if (m_listeners[i].function != e.function) continue;
            std::function<void()> handler = m_listeners[i].handler; // the listener may remove itself
            handler();
            // A handler may have replaced the controller, and `clip` and `e` with it, so this test
            // comes before either is read again.
            if (epoch != m_epoch || state != m_state || !isActiveAndEnabled()) return false;
        }
    }
    m_firedUpTo = toInclusive;
    return true;
}

void Animator::Advance(float seconds)
{
    if (!m_controller || m_state < 0) return;
    const unsigned epoch = m_epoch;
    // A negative speed counts as 0: clips do not run backwards.
    float remaining = std::max(0.0f, seconds * speed);
    // Added before any transition is taken, so a blend that starts in this step begins at 0 and
    // first shows the old pose.
    m_blendElapsed += remaining;
    TakeConditionTransition();
    // Each round plays one state. Time still left when the limit is reached is dropped.
    for (int changes = 0; changes <= MAX_STATE_CHANGES_PER_STEP; ++changes)
    {
        const AnimationClip& clip = m_controller->states()[static_cast<std::size_t>(m_state)];
        const float duration = std::max(0.0f, clip.duration);
        const float end = m_time + remaining;
        // A looping clip of zero length takes the path below, as the inner loop would never use up
        // its time.
        if (clip.loop && duration > 0.0f)
        {
            // Every pass over the end fires the rest of this pass, then the next pass starts at 0.
            float t = end;
            // With a duration of 1.0, a time of 0.9 and 1.3 left, `t` starts at 2.2: the events
            // after 0.9 fire, then one whole pass, then those up to 0.2, where the clip stops. The
            // upper end lies just under the duration because that moment is time 0 of the next
            // pass.
            while (t >= duration)
            {
                if (!FireEvents(m_firedUpTo, std::nextafter(duration, 0.0f))) return;
                m_firedUpTo = -1.0f;
                t -= duration;
            }
            if (!FireEvents(m_firedUpTo, t)) return;
            m_time = t;
            break;
        }
        if (end < duration)
        {
            if (!FireEvents(m_firedUpTo, end)) return;
            m_time = end;
            break;
        }
        if (!FireEvents(m_firedUpTo, duration)) return;
        m_time = duration;
        // What the clip did not use goes to the next state: a 0.5 s clip at 0.45 given 0.1 passes
        // on 0.05. A clip that has ended without an exit comes back here each step, so a condition
        // that turns true later still takes effect.
        remaining = end - duration;
        const AnimatorTransition* exit = ExitTransition();
        if (!exit || epoch != m_epoch) break;
        EnterState(m_controller->FindState(exit->to), exit->blend);
    }
    ApplyPose();
}

void Animator::SampleState(int state, float time, std::vector<Vector3>& values) const
{
    // Starts from values that change nothing, factor 1 for scale and offset 0 otherwise, so a slot
    // this state does not drive shows its rest pose.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        values[i] = m_slots[i].property == TrackProperty::LocalScale ? Vector3::one() : Vector3::zero();
    if (state < 0) return;
    const AnimationClip& clip = m_controller->states()[static_cast<std::size_t>(state)];
    // Tracks are evaluated over 0 to 1. A clip without length is sampled at its end.
    const float normalized = clip.duration > 0.0f ? std::clamp(time / clip.duration, 0.0f, 1.0f) : 1.0f;
    const std::vector<int>& slots = m_trackSlots[static_cast<std::size_t>(state)];
    for (std::size_t t = 0; t < clip.tracks.size(); ++t)
        if (slots[t] >= 0) values[static_cast<std::size_t>(slots[t])] = clip.tracks[t].Evaluate(normalized);
}

void Animator::ApplyPose()
{
    if (!m_controller || m_state < 0 || m_slots.empty()) return;
    SampleState(m_state, m_time, m_values);
    if (m_blendLength > 0.0f && m_blendElapsed < m_blendLength && m_previousState >= 0)
    {
        SampleState(m_previousState, m_previousTime, m_previousValues);
        // Weight of the new state: 0.02 s into a 0.08 s blend gives 0.25, so three quarters of the
        // old pose remain.
        const float w = m_blendElapsed / m_blendLength;
        for (std::size_t i = 0; i < m_values.size(); ++i)
            m_values[i] = Vector3::Lerp(m_previousValues[i], m_values[i], w);
    }
    // Values are relative to the rest pose and applied to it afresh each time, so they do not add
    // up over frames: a rest height of 1.5 with an offset of 0.2 is 1.7 on every call.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
    {
        const Slot& s = m_slots[i];
        const Vector3& v = m_values[i];
        switch (s.property)
        {
        case TrackProperty::LocalPosition: s.part->SetLocalPosition(s.restVector + v); break;
        case TrackProperty::LocalEulerAngles: s.part->SetLocalRotation(s.restRotation * Quaternion::Euler(v)); break;
        case TrackProperty::LocalScale:
            s.part->SetLocalScale({s.restVector.x * v.x, s.restVector.y * v.y, s.restVector.z * v.z});
            break;
        }
    }
}

} // namespace engine
