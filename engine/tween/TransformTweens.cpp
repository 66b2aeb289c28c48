/*
 * Offers ready-made tweens for the position, rotation and scale of a Transform. Each shortcut
 * supplies a getter and a setter for one property to Tweens, then passes the result through Bind,
 * which gives it the transform as target and a link to the game object. Templates on Local hold
 * the shared code, with true for values relative to the parent and false for world values. DOKill
 * and DOComplete look tweens up again by the target that Bind has set.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/ObjectLink.h"
#include "engine/tween/Tweens.h"

namespace engine
{
namespace
{
/// Targets the transform and ties the tween to its game object.
Tween Bind(Tween tween, Transform& transform)
{
    // The getters and setters hold a plain reference to the transform, so the link is what ends
    // the tween once the game object is destroyed. The target must be the transform's address,
    // because DOKill and DOComplete search for exactly that pointer.
    return tween.SetTarget(&transform).SetLink(LinkTo(*transform.gameObject()));
}

// The captures stay at two pointers or less, small enough for std::function to keep them inline.

template <bool Local> Vector3 PositionOf(const Transform& t)
{
    return Local ? t.localPosition() : t.position();
}

template <bool Local> void SetPositionOf(Transform& t, const Vector3& p)
{
    // Local is fixed at compile time, so each instance contains just one of the two setters.
    if constexpr (Local)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
}

template <bool Local> Tween Move(Transform& t, const Vector3& endValue, float duration)
{
    // Capturing t by reference refers to the caller's Transform and not to the parameter, so the
    // lambdas stay valid after this function returns.
    return Bind(Tweens::To<Vector3>([&t] { return PositionOf<Local>(t); },
                                    [&t](const Vector3& p) { SetPositionOf<Local>(t, p); }, endValue, duration),
                t);
}

/// A move along one axis that leaves the other two as they are at each step.
template <bool Local> Tween MoveAxis(Transform& t, float Vector3::*axis, float endValue, float duration)
{
    // The axis is a pointer to a member of Vector3, which lets one template serve x, y and z.
    return Bind(Tweens::To<float>([&t, axis] { return PositionOf<Local>(t).*axis; },
                                  [&t, axis](const float& v) {
                                      // The position is read afresh at each step and only one
                                      // component replaced. A DOMoveX and a DOMoveY can thus run
                                      // on one transform together, whereas a DOMove writes all
                                      // three components.
                                      Vector3 p = PositionOf<Local>(t);
                                      p.*axis = v;
                                      SetPositionOf<Local>(t, p);
                                  },
                                  endValue, duration),
                t);
}

template <bool Local> Quaternion RotationOf(const Transform& t)
{
    return Local ? t.localRotation() : t.rotation();
}

template <bool Local> void SetRotationOf(Transform& t, const Quaternion& q)
{
    if constexpr (Local)
        t.SetLocalRotation(q);
    else
        t.SetRotation(q);
}

// Interpolates between rotations and not angles, so whole turns are lost: an end value of 360
// degrees is the same rotation as 0.
template <bool Local> Tween RotateQuaternion(Transform& t, const Quaternion& endValue, float duration)
{
    return Bind(Tweens::To<Quaternion>([&t] { return RotationOf<Local>(t); },
                                       [&t](const Quaternion& q) { SetRotationOf<Local>(t, q); }, endValue, duration),
                t);
}

template <bool Local> Tween Rotate(Transform& t, const Vector3& endEulerAngles, float duration, RotateMode mode)
{
    // From 0, an end angle of 270 about one axis turns 90 degrees the other way here, while the
    // angle path below turns the full 270. That path can also be the longer one: from 350 to 10 it
    // goes back through 340 degrees.
    if (mode == RotateMode::Fast) return RotateQuaternion<Local>(t, Quaternion::Euler(endEulerAngles), duration);
    // Through the angles themselves: from the current ones (0..360) to the given ones, however far.
    return Bind(Tweens::To<Vector3>([&t] { return RotationOf<Local>(t).eulerAngles(); },
                                    [&t](const Vector3& e) { SetRotationOf<Local>(t, Quaternion::Euler(e)); },
                                    endEulerAngles, duration),
                t);
}

template <bool Local>
Tween Jump(Transform& t, const Vector3& endValue, float jumpPower, int numJumps, float duration, bool snapping)
{
    // The hops are added to the y of whatever position the getter returns, so a local jump rises
    // along the parent's y axis. With two jumps, an eased time of 0.25 is the top of the first
    // hop, jumpPower above the straight line.
    return Bind(Tweens::Jump([&t] { return PositionOf<Local>(t); },
                             [&t](const Vector3& p) { SetPositionOf<Local>(t, p); }, endValue, jumpPower, numJumps,
                             duration, snapping),
                t);
}
} // namespace

Tween DOMove(Transform& transform, const Vector3& endValue, float duration)
{
    return Move<false>(transform, endValue, duration);
}
// Leaves y and z to whatever else moves the transform, as the other single-axis moves do with
// their two remaining axes.
Tween DOMoveX(Transform& transform, float endValue, float duration)
{
    return MoveAxis<false>(transform, &Vector3::x, endValue, duration);
}
Tween DOMoveY(Transform& transform, float endValue, float duration)
{
    return MoveAxis<false>(transform, &Vector3::y, endValue, duration);
}
Tween DOMoveZ(Transform& transform, float endValue, float duration)
{
    return MoveAxis<false>(transform, &Vector3::z, endValue, duration);
}
// The end value is relative to the parent, so the object still follows a parent that moves during
// the tween.
Tween DOLocalMove(Transform& transform, const Vector3& endValue, float duration)
{
    return Move<true>(transform, endValue, duration);
}
Tween DOLocalMoveX(Transform& transform, float endValue, float duration)
{
    return MoveAxis<true>(transform, &Vector3::x, endValue, duration);
}
Tween DOLocalMoveY(Transform& transform, float endValue, float duration)
{
    return MoveAxis<true>(transform, &Vector3::y, endValue, duration);
}
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration)
{
    return MoveAxis<true>(transform, &Vector3::z, endValue, duration);
}

// Works on the local scale; there is no world variant, and the scales of the parents still apply
// on top.
Tween DOScale(Transform& transform, const Vector3& endValue, float duration)
{
    Transform& t = transform;
    return Bind(Tweens::To<Vector3>([&t] { return t.localScale(); }, [&t](const Vector3& s) { t.SetLocalScale(s); },
                                    endValue, duration),
                t);
}
Tween DOScale(Transform& transform, float endValue, float duration)
{
    // The same end value for all three axes: 2 becomes (2, 2, 2). An uneven scale becomes even by
    // the end, as each axis starts from its own value.
    return DOScale(transform, Vector3::one() * endValue, duration);
}

// The mode decides whether the angles are a rotation to reach or a path to follow; see Rotate for
// the difference.
Tween DORotate(Transform& transform, const Vector3& endEulerAngles, float duration, RotateMode mode)
{
    return Rotate<false>(transform, endEulerAngles, duration, mode);
}
Tween DOLocalRotate(Transform& transform, const Vector3& endEulerAngles, float duration, RotateMode mode)
{
    return Rotate<true>(transform, endEulerAngles, duration, mode);
}
// Takes no RotateMode, since a quaternion cannot express more than a full turn.
Tween DORotateQuaternion(Transform& transform, const Quaternion& endValue, float duration)
{
    return RotateQuaternion<false>(transform, endValue, duration);
}
Tween DOLocalRotateQuaternion(Transform& transform, const Quaternion& endValue, float duration)
{
    return RotateQuaternion<true>(transform, endValue, duration);
}

Tween DOJump(Transform& transform, const Vector3& endValue, float jumpPower, int numJumps, float duration,
             bool snapping)
{
    return Jump<false>(transform, endValue, jumpPower, numJumps, duration, snapping);
}
// The end value and the hop height are both measured in the parent's space, so a scaled parent
// also scales the hop.
Tween DOLocalJump(Transform& transform, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                  bool snapping)
{
    return Jump<true>(transform, endValue, jumpPower, numJumps, duration, snapping);
}

Tween DOShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut)
{
    Transform& t = transform;
    // Shakes the local position, so the object keeps following its parent meanwhile, and the axes
    // of strength are those of the parent.
    return Bind(Tweens::Shake([&t] { return t.localPosition(); }, [&t](const Vector3& p) { t.SetLocalPosition(p); },
                              duration, strength, vibrato, randomness, snapping, fadeOut),
                t);
}
Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut)
{
    // Equal strength on all axes lets the shake go in any direction, while the vector form can
    // hold an axis still with a 0.
    return DOShakePosition(transform, duration, Vector3::one() * strength, vibrato, randomness, snapping, fadeOut);
}

int DOKill(Transform& transform, bool complete)
{
    // Finds the tweens by the target set in Bind; one given another target afterwards is not found
    // through the transform.
    return Tweens::Kill(&transform, complete);
}
int DOComplete(Transform& transform)
{
    return Tweens::Complete(&transform);
}

} // namespace engine
