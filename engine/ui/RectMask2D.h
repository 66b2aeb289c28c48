#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{

/// Clips everything below it to its rectangle: drawing outside is cut away and touches outside miss.
/// Scroll views put one on their viewport.
class RectMask2D : public Component
{
};

} // namespace engine::ui
