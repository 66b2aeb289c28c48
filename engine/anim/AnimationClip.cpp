/*
 * Builds animation clips from keyframe or function tracks and samples a track at a normalised
 * time. Track, Curve and Event each append to the clip and return it, so calls can be chained;
 * keys and events are put in time order as they are added, and Evaluate depends on that order for
 * keys.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine
{
namespace
{

float SmoothStep(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

Vector3 Neutral(TrackProperty property)
{
    return property == TrackProperty::LocalScale ? Vector3::one() : Vector3::zero();
}

} // namespace

Vector3 AnimationTrack::Evaluate(float normalizedTime) const
{
    // The curve receives the time unclamped, unlike keys, which hold their first and last values
    // outside their range.
    if (curve) return curve(normalizedTime);
    if (keys.empty()) return Neutral(property);
    if (normalizedTime <= keys.front().time) return keys.front().value;
    if (normalizedTime >= keys.back().time) return keys.back().value;
    // Keys are few per track, so a scan is cheaper than anything clever.
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        const Keyframe& next = keys[i];
        // Stops at the first key not before the time. Between keys at 0.2 and 0.6, time 0.3 gives
        // t = 0.25 before easing.
        if (normalizedTime > next.time) continue;
        const Keyframe& prev = keys[i - 1];
        const float span = next.time - prev.time;
        const float t = span > 0.0f ? (normalizedTime - prev.time) / span : 1.0f;
        return Vector3::Lerp(prev.value, next.value, SmoothStep(std::clamp(t, 0.0f, 1.0f)));
    }
    return keys.back().value;
}

AnimationClip& AnimationClip::Track(std::string path, TrackProperty property, std::vector<Keyframe> keys)
{
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.keys = std::move(keys);
    std::sort(track.keys.begin(), track.keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Curve(std::string path, TrackProperty property, std::function<Vector3(float)> curveFn)
{
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.curve = std::move(curveFn);
    tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function)
{
    events.push_back({time, std::move(function)});
    // A stable sort keeps events with equal times in the order they were added.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

} // namespace engine
