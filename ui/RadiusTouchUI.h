#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{
class Canvas;
}

/// A widget that accepts touches in a margin around its rectangle (its touch radius on each side), for
/// fingers that miss small buttons. Where margins overlap, the priority and then the distance decide.
class RadiusTouchUI : public engine::Component
{
public:
    enum class Priority
    {
        Low = 0,
        Normal = 1,
        High = 2
    };

    bool m_overloadGlobalTouchRadius = true;
    float m_touchRadiusLeft = 30.0f;
    float m_touchRadiusTop = 30.0f;
    float m_touchRadiusRight = 30.0f;
    float m_touchRadiusBottom = 30.0f;
    bool m_useInnerBorderOffset = false;
    float m_innerBorderOffsetLeft = 0.0f;
    float m_innerBorderOffsetTop = 0.0f;
    float m_innerBorderOffsetRight = 0.0f;
    float m_innerBorderOffsetBottom = 0.0f;
    Priority m_priority = Priority::Normal;

    /// The first canvas on the parents of `transform`, starting with its parent, or nullptr.
    static engine::ui::Canvas* FindCanvas(engine::Transform& transform);
};
