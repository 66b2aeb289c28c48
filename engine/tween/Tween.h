#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine
{

/// A handle to a running tween (or sequence). Cheap to copy; see TweenHandle for what it offers.
class Tween : public TweenHandle<Tween>
{
public:
    Tween() = default;
    /// For the tween library: the handle of a live record.
    explicit Tween(detail::TweenCore& core);
};

} // namespace engine
