#pragma once

#include "engine/math/Vector3.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{

/// Which local value of a part an animation track drives. Values are relative to the part's rest pose
/// (its local values when the animator first bound it): positions are added, Euler angles turn on top
/// of the rest rotation, scales multiply.
enum class TrackProperty
{
    LocalPosition,
    LocalEulerAngles,
    LocalScale,
};

/// One key of a track: a value at a normalised time (0 start, 1 end of the clip).
struct Keyframe
{
    float time = 0.0f;
    Vector3 value;
};

/// The motion of one named part of a model over the clip. Either keyframes, eased smoothly between
/// neighbours, or a curve of normalised time (procedural motion); the curve wins when both are set.
struct AnimationTrack
{
    /// Path of the part below the animator's object ("Body/ArmR"); empty for the animator's own object.
    std::string path;
    TrackProperty property = TrackProperty::LocalEulerAngles;
    std::vector<Keyframe> keys;
    std::function<Vector3(float normalizedTime)> curve;

    /// The track's value at a normalised time; the neutral value (zero, or one for a scale) without keys.
    Vector3 Evaluate(float normalizedTime) const;
};

/// A named moment of a clip at which the animator calls back into game code (the throw's release).
struct AnimationEvent
{
    /// Seconds from the start of the clip, 0 to its duration.
    float time = 0.0f;
    std::string function;
};

/// One motion: a duration, whether it loops, the tracks that pose the model's parts and the events.
struct AnimationClip
{
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    AnimationClip& Track(std::string path, TrackProperty property, std::vector<Keyframe> keys);
    AnimationClip& Curve(std::string path, TrackProperty property, std::function<Vector3(float)> curve);
    AnimationClip& Event(float time, std::string function);
};

} // namespace engine
