/*
 * Sets the light even without a main camera; the later call from `Start` serves a camera that came
 * after `OnEnable`.
 */
#include "game/scenery/SeasonTheme.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

void SeasonTheme::Apply() const
{
    engine::RenderSettings::lighting() = lighting;
    if (engine::Camera* camera = engine::Camera::main())
    {
        camera->drawSky = true;
        camera->skyTop = skyTop;
        camera->skyHorizon = skyHorizon;
        camera->backgroundColor = skyHorizon;
    }
}
