#pragma once

#include <functional>

namespace engine
{
class GameObject;
}
class UIManager;

/// The HUD's widgets on a 1080 x 1920 canvas: the score on a plate at the top, five hearts, the restart
/// and menu buttons, the hit borders, and the panel that shows how to aim before the first touch.
class HudLayout
{
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;
    static constexpr int LIVES = 5;
    /// Border images, so that flashes can overlap.
    static constexpr int BORDERS = 3;
    /// Thickness of the reduced flash's edge bars, in canvas units.
    static constexpr float EDGE_PULSE_WIDTH = 14.0f;

    /// Makes a built canvas take touches: the screens give it the radius caster and its buttons margins.
    using TouchSetup = std::function<void(engine::GameObject& canvas)>;

    /// Builds the HUD's root object "UIManager" (a canvas) into the active scene. The canvas takes touches
    /// through `touchSetup` once its widgets exist, or through the plain caster without one.
    static UIManager* Build(const TouchSetup& touchSetup = {});
};
