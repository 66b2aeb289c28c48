#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{

/// Sizes a widget asks of the layout group above it (−1: not set). `ignoreLayout` leaves it out.
class LayoutElement : public Component
{
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

} // namespace engine::ui
