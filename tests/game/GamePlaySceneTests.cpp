/*
 * Builds the play scene in two ways, by registering it under its own name and by calling Build
 * from a scene callback, and checks how its parts are connected. The figures are bare prefabs, so
 * the tests look at wiring alone: which figure is active, which HUD the controller holds and which
 * season the road follows. The season has to be set through EnsureMapData before the scene loads,
 * because the scene is built from it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/GamePlayScene.h"
#include "game/RoadManager.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/SnowPlayerScript.h"
#include "game/hud/UIManager.h"
#include "game/pool/PoolManager.h"
#include "tests/game/GameTestSupport.h"

namespace
{
using engine::GameObject;

class GamePlaySceneTest : public GameTest
{
};

// The scene asks for a figure per season, and each gets just the player script. The season's
// number goes into the name, so a value of 1 gives "Player1".
GamePlayScene::Actors FigureActors()
{
    GamePlayScene::Actors actors;
    actors.figure = [](MapData::TypeRoad season) {
        return engine::Prefab("Player" + std::to_string(static_cast<int>(season)),
                              [](GameObject& root) { root.AddComponent<SnowPlayerScript>(); });
    };
    actors.aimMarker = engine::Prefab("AimMarker", [](GameObject&) {});
    return actors;
}

TEST_F(GamePlaySceneTest, TheRegisteredSceneWiresTheControllerToTheSeasonsFigureTheHudAndTheRoad)
{
    GamePlayScene::EnsureMapData(MapData::TypeRoad::Summer);
    GamePlayScene::Register({}, FigureActors());
    engine::SceneManager::LoadScene(GamePlayScene::NAME);
    // The checks read objects that exist only once the scene is loaded and running.
    Frames(2);

    SnowGamePlayManager* game = SnowGamePlayManager::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->m_players.size(), 4u);
    ASSERT_EQ(game->m_particles.size(), 4u);
    ASSERT_NE(game->m_player, nullptr);
    // Summer selects the figure at index 1; the one at index 3 is present but inactive.
    EXPECT_EQ(game->m_player, game->m_players[1]);
    EXPECT_TRUE(game->m_player->gameObject()->activeSelf());
    EXPECT_FALSE(game->m_players[3]->gameObject()->activeSelf());
    EXPECT_EQ(game->m_target->name(), "AimMarker");
    // The links passed in were empty, so the controller falls back on the HUD that the scene
    // makes.
    EXPECT_EQ(game->m_links.hud, static_cast<GameHud*>(UIManager::Instance()));
    ASSERT_NE(engine::Camera::main(), nullptr);

    RoadManager* road = RoadManager::Instance();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->m_typeRoad, MapData::TypeRoad::Summer);
    EXPECT_EQ(road->m_roads.size(), 8u);
    // The HUD's bonus texts stand in the pool, and the panel invites the first touch while loading.
    EXPECT_EQ(PoolManager::Instance->GetCount(UIManager::BONUS_TEXT_KEY), 4);
    EXPECT_TRUE(UIManager::Instance()->m_panelPlay->activeSelf());
}

TEST_F(GamePlaySceneTest, AHudFromTheLinksReplacesTheScenesOwn)
{
    // Ignores each call, because the test compares nothing but its address.
    struct QuietHud : GameHud
    {
        void ShowPanelPlay(bool) override {}
        void ScoreCounter(int, const std::string&) override {}
        void ShowText(const std::string&) override {}
        void HitEff() override {}
        void ShowLives(int) override {}
        void GameReset() override {}
    } quiet;
    GamePlayScene::EnsureMapData(MapData::TypeRoad::Winter);
    GamePlayScene::Built built;
    // Runs when the scene loads. What Build returns is kept in a local outside the callback, so
    // the checks can reach the parts directly.
    engine::SceneManager::RegisterScene("Play", [&](engine::Scene&) {
        GamePlayLinks links;
        links.hud = &quiet;
        built = GamePlayScene::Build(links, FigureActors());
    });
    engine::SceneManager::LoadScene("Play");
    Frames(2);
    // A HUD given in the links takes the place of the scene's own: no UIManager is made, so the
    // singleton is null as well.
    EXPECT_EQ(built.hud, nullptr);
    EXPECT_EQ(UIManager::Instance(), nullptr);
    EXPECT_EQ(built.controller->m_links.hud, &quiet);
    EXPECT_EQ(built.road->m_typeRoad, MapData::TypeRoad::Winter);
}

} // namespace
