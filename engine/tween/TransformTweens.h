#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace engine
{

// Tweens of a transform. Each targets the transform (`Tweens::Kill(&transform)`, `DOKill(transform)`)
// and dies with its game object. Positions and rotations without "Local" are in world space.

Tween DOMove(Transform& transform, const Vector3& endValue, float duration);
Tween DOMoveX(Transform& transform, float endValue, float duration);
Tween DOMoveY(Transform& transform, float endValue, float duration);
Tween DOMoveZ(Transform& transform, float endValue, float duration);
Tween DOLocalMove(Transform& transform, const Vector3& endValue, float duration);
Tween DOLocalMoveX(Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(Transform& transform, float endValue, float duration);
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration);

/// The local scale.
Tween DOScale(Transform& transform, const Vector3& endValue, float duration);
/// The local scale, the same on all three axes.
Tween DOScale(Transform& transform, float endValue, float duration);

/// Turns to Euler angles in degrees.
Tween DORotate(Transform& transform, const Vector3& endEulerAngles, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, const Vector3& endEulerAngles, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& transform, const Quaternion& endValue, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, const Quaternion& endValue, float duration);

/// Moves to `endValue` in `numJumps` hops of `jumpPower` along world up.
Tween DOJump(Transform& transform, const Vector3& endValue, float jumpPower, int numJumps, float duration,
             bool snapping = false);
Tween DOLocalJump(Transform& transform, const Vector3& endValue, float jumpPower, int numJumps, float duration,
                  bool snapping = false);

/// Shakes the local position about where it is (see `Tweens::Shake`).
Tween DOShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
/// Shakes the local position as strongly along every axis.
Tween DOShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

/// Kills the transform's tweens (and sequences holding one); returns how many.
int DOKill(Transform& transform, bool complete = false);
/// Sends the transform's finite tweens to their end; returns how many.
int DOComplete(Transform& transform);

} // namespace engine
