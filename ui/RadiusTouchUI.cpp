/*
 * Climbs parent by parent, so the nearest canvas wins and one on the transform itself is passed
 * over.
 */
#include "ui/RadiusTouchUI.h"

#include "engine/ui/Canvas.h"

engine::ui::Canvas* RadiusTouchUI::FindCanvas(engine::Transform& transform)
{
    for (engine::Transform* t = transform.parent(); t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::ui::Canvas>()) return canvas;
    return nullptr;
}
