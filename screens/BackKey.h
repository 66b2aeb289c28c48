#pragma once

#include "engine/core/Component.h"

/// The phone's back button (Escape): closes the top open page.
class BackKey : public engine::Component
{
protected:
    void Update() override;
};
