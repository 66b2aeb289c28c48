#include "game/run/PlayScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/PlayerAnimManager.h"
#include "game/SnowBallScript.h"
#include "game/SnowEnemyAnimManager.h"
#include "game/SnowEnemyScript.h"
#include "game/SnowPlayerScript.h"
#include "game/TimeToLive.h"
#include "game/run/HeadlessPages.h"

namespace
{
using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;
using engine::TrackProperty;

constexpr int SEASONS = 4;
const char* const FIGURE_NAMES[SEASONS] = {"PlayerSpring", "PlayerSummer", "PlayerAutumn", "PlayerWinter"};

AnimationClip Clip(std::string name, float duration, bool loop)
{
    AnimationClip clip;
    clip.name = std::move(name);
    clip.duration = duration;
    clip.loop = loop;
    return clip;
}

void BuildEnemy(GameObject& root)
{
    GameObject* model = GameObject::Create("Model", &root);
    GameObject* hand = GameObject::Create("Hand", model);
    hand->transform().SetLocalPosition({0.5f, 1.4f, 0.0f});
    auto* animator = model->AddComponent<engine::Animator>(PlayScene::EnemyAnimator());
    auto* events = model->AddComponent<SnowEnemyAnimManager>();
    events->anim = animator;
    events->HandPos = &hand->transform();
    auto* enemy = root.AddComponent<SnowEnemyScript>();
    enemy->anim = animator;
}

void BuildBall(GameObject& root)
{
    root.AddComponent<SnowBallScript>();
}

void BuildEffect(GameObject& root)
{
    root.AddComponent<engine::ParticleSystem>();
    root.AddComponent<TimeToLive>()->timeLive = 1.0f;
}

void BuildFigure(GameObject& root)
{
    GameObject* model = GameObject::Create("Model", &root);
    GameObject* ballStart = GameObject::Create("BallStart", &root);
    ballStart->transform().SetLocalPosition({0.4f, 1.6f, 0.6f});
    auto* animator = model->AddComponent<engine::Animator>(PlayScene::PlayerAnimator());
    auto* anim = model->AddComponent<PlayerAnimManager>();
    anim->anim = animator;
    auto* figure = root.AddComponent<SnowPlayerScript>();
    figure->playerAnim = anim;
    figure->m_startBallPos = &ballStart->transform();
}
} // namespace

std::shared_ptr<const engine::AnimatorController> PlayScene::PlayerAnimator()
{
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddState(Clip("Idle", 1.0f, true));
        AnimationClip throwClip = Clip("Throw", 0.3f, false);
        throwClip.Track("", TrackProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {0.4f, {-20, 0, 0}}, {1.0f, {0, 0, 0}}});
        throwClip.Event(PLAYER_RELEASE_TIME, "Throw");
        c->AddState(std::move(throwClip));
        c->AddState(Clip("Dance", 1.0f, true));
        c->AddBool("Dance");
        c->AddTransition("", "Throw").OnTrigger("Throw").ToSelf().Blend(0.0f);
        c->AddExitTransition("Throw", "Idle");
        c->AddTransition("Idle", "Dance").If("Dance");
        c->AddTransition("Dance", "Idle").IfNot("Dance");
        return std::shared_ptr<const AnimatorController>(std::move(c));
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> PlayScene::EnemyAnimator()
{
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddState(Clip("Run", 0.6f, true));
        AnimationClip throwClip = Clip("Throw", 0.5f, false);
        throwClip.Event(ENEMY_RELEASE_TIME, "Throw");
        c->AddState(std::move(throwClip));
        c->AddState(Clip("Die", 1.0f, false));
        c->AddBool("Die");
        c->AddBool("Running");
        c->AddTransition("Run", "Throw").OnTrigger("Throw").Blend(0.0f);
        c->AddExitTransition("Throw", "Run");
        c->AddTransition("", "Die").If("Die");
        c->AddTransition("Die", "Run").IfNot("Die");
        return std::shared_ptr<const AnimatorController>(std::move(c));
    }();
    return controller;
}

std::vector<TypePool> PlayScene::PoolConfig()
{
    return {
        {"Enemies", {{"winter", 12, {"EnemyWinter", BuildEnemy}}, {"summer", 12, {"EnemySummer", BuildEnemy}}}},
        {"Balls", {{"snow", 8, {"SnowBall", BuildBall}}, {"water", 8, {"WaterBall", BuildBall}}}},
        {"Effects", {{"snow", 6, {"SnowBreakEff", BuildEffect}}, {"water", 6, {"WaterBreakEff", BuildEffect}}}},
    };
}

GamePlayScene::Actors PlayScene::Actors()
{
    GamePlayScene::Actors actors;
    actors.pool = PoolConfig();
    actors.figure = [](MapData::TypeRoad season) {
        return engine::Prefab(FIGURE_NAMES[static_cast<int>(season)], BuildFigure);
    };
    actors.aimMarker = engine::Prefab("Target", [](GameObject&) {});
    return actors;
}

PlayScene::Built PlayScene::Build(GamePlayLinks links)
{
    Built built;
    if (!links.pages)
    {
        built.pages = GameObject::Create("Pages")->AddComponent<HeadlessPages>();
        links.pages = built.pages;
    }
    built.controller = GamePlayScene::Build(links, GamePlayScene::DefaultActors()).controller;
    return built;
}
