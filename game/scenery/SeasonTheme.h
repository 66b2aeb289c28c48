#pragma once

#include "engine/core/Component.h"
#include "engine/render/Lighting.h"

/// The sky, light and haze of a season: applied to the main camera and the scene's lighting while the
/// season's dressing is active.
class SeasonTheme : public engine::Component
{
public:
    engine::Color skyTop;
    engine::Color skyHorizon;
    engine::Lighting lighting;

    /// Puts the sky on the main camera (if there is one yet) and the light into the render settings.
    void Apply() const;

protected:
    void OnEnable() override { Apply(); }
    void Start() override { Apply(); }
};
