#pragma once

#include "engine/core/Object.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/TweenCallback.h"

namespace engine
{

/// A link (for `SetLink`) that ends a tween once `object` is destroyed, so that shortcuts on scene
/// objects and widgets never write into an object that has gone.
inline TweenLink LinkTo(const Object& object)
{
    return [ref = WeakRef<const Object>(&object)] { return ref.IsAlive(); };
}

} // namespace engine
