#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{

/// Fades and switches a whole subtree: its alpha multiplies every graphic below, `interactable` and
/// `blocksRaycasts` switch off every widget below. Nested groups multiply (and AND) unless a group
/// sets `ignoreParentGroups`.
class CanvasGroup : public Component
{
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine::ui
