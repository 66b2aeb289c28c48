#pragma once

#include <functional>

namespace engine
{

/// A tween callback. Built once when it is set, so a small capture (a pointer or two) never allocates.
using TweenCallback = std::function<void()>;
/// Tells whether what a tween writes into still exists.
using TweenLink = std::function<bool()>;

} // namespace engine
