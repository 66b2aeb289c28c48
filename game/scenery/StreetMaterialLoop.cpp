#include "game/scenery/StreetMaterialLoop.h"

#include "engine/core/Time.h"
#include "game/GameConfig.h"
#include "game/scenery/StreetMaterial.h"

void StreetMaterialLoop::Start()
{
    if (rend == nullptr) rend = GetComponent<StreetMaterial>();
    if (rend != nullptr) rend->wrapMode = TextureWrapMode::Repeat;
}

void StreetMaterialLoop::Update()
{
    // A repeat is a tenth of the road speed's distance a second: the pattern keeps pace with the road.
    if (rend != nullptr) rend->mainTextureOffset.y -= GameConfig::ROAD_SPEED / 10.0f * engine::Time::deltaTime();
}
