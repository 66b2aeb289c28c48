#pragma once

#include "engine/core/Component.h"

class StreetMaterial;

/// Scrolls a street surface's pattern towards the player as fast as the road moves.
class StreetMaterialLoop : public engine::Component
{
public:
    /// The surface; its own object's when not set.
    StreetMaterial* rend = nullptr;

protected:
    void Start() override;
    void Update() override;
};
