#pragma once

#include "game/GamePlayLinks.h"
#include "game/MapData.h"
#include "game/SceneActors.h"
#include "game/hud/HudLayout.h"

#include <functional>

namespace engine
{
class Camera;
}
class RoadManager;
class SnowGamePlayManager;
class SnowPlayerScript;
class UIManager;

/// The play scene "GamePlay", assembled in code. `Build` makes, in this order: the camera, the road and
/// scenery of every season (the road manager shows the current one), the music source and chart loader,
/// the object pool with the actors' templates and the HUD's bonus texts, the HUD, a player figure and a hit
/// effect per season, the aim marker, and the controller wired to all of them.
class GamePlayScene
{
public:
    static constexpr const char* NAME = "GamePlay";

    using Actors = SceneActors;

    /// The game's own actors (`ActorPrefabs`): enemies with their skins, balls, break effects, the four
    /// seasons' figures and the aim marker.
    static Actors DefaultActors();

    struct Built
    {
        SnowGamePlayManager* controller = nullptr;
        RoadManager* road = nullptr;
        /// Nullptr when the links brought a HUD of their own.
        UIManager* hud = nullptr;
    };

    /// Builds the scene into the active scene; call it from a scene's builder, so that every Awake runs
    /// after the whole build. Links left empty are skipped, except the HUD: without one the scene's own
    /// `UIManager` shows the run, its canvas equipped for touches by `hudTouch` (the plain caster without).
    static Built Build(GamePlayLinks links, const Actors& actors, const HudLayout::TouchSetup& hudTouch = {});
    /// Registers "GamePlay" to build itself with the links of the moment (asked at each load) and the actors.
    static void Register(std::function<GamePlayLinks()> links, Actors actors);

    /// The camera behind the player, looking down the road.
    static engine::Camera* BuildCamera();
    /// The road manager with every season's scenery and dressing; it picks the current season when it
    /// first runs.
    static RoadManager* BuildRoad();
    /// The season record, made when there is none yet (it outlives the scene).
    static MapData* EnsureMapData(MapData::TypeRoad season);
};
