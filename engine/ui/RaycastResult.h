#pragma once

#include "engine/math/Vector2.h"

namespace engine
{
class GameObject;
}

namespace engine::ui
{

class BaseRaycaster;

/// One widget under the pointer, as a raycaster reports it.
struct RaycastResult
{
    GameObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    /// How many results the receiving list held before this one.
    int index = 0;
    /// Drawing depth in its canvas (higher is on top).
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;

    bool isValid() const { return gameObject != nullptr && module != nullptr; }
};

} // namespace engine::ui
