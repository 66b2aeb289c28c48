#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui
{

/// A widget that runs `onClick` when pressed and released on it while interactable. Screens tell
/// buttons apart by their object's name.
class Button : public Selectable, public IPointerClickHandler
{
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    /// A click from code (the same checks as a touch).
    void Press();
};

} // namespace engine::ui
