#pragma once

#include "engine/tween/Tween.h"

namespace engine
{
namespace detail
{
class SequenceCore;
}

/// A handle to a timeline of tweens and callbacks, built before it first runs (Tweens::Sequence()).
/// Each tween placed in it starts when the timeline reaches it, reading its start value then.
class Sequence : public TweenHandle<Sequence>
{
public:
    Sequence() = default;
    /// For the tween library: the handle of a live record.
    explicit Sequence(detail::SequenceCore& core);

    /// After everything placed so far.
    Sequence& Append(const Tween& tween);
    /// Before everything, which moves later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    /// At the start of the tween last appended, inserted or joined.
    Sequence& Join(const Tween& tween);
    /// At `at` seconds from the start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);

    /// The sequence as a plain tween handle, to keep it or to place it in another sequence.
    operator Tween() const; // NOLINT: a sequence is a tween

private:
    detail::SequenceCore* Editable() const;
    Sequence& Place(float at, const Tween& tween);
};

} // namespace engine
