#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{

/// Sizes its widget to what its content asks for (its layout group's or graphic's preferred or
/// minimum size), along each axis it is told to; a scroll view's content usually has one.
class ContentSizeFitter : public Component
{
public:
    enum class FitMode
    {
        Unconstrained,
        MinSize,
        PreferredSize
    };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Called by the canvas pass before the children are placed.
    void SetLayout();
};

} // namespace engine::ui
