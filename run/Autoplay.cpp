#include "run/Autoplay.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/SnowGamePlayManager.h"
#include "game/actors/SnowEnemyScript.h"

#include <charconv>
#include <cmath>

engine::Result<AutoplayMode> AutoplayMode::Parse(const std::string& text)
{
    AutoplayMode mode;
    if (text == "none") return mode;
    if (text == "perfect" || text == "keys" || text == "pad")
    {
        mode.kind = text == "keys" ? Kind::Keys : text == "pad" ? Kind::Pad : Kind::Perfect;
        return mode;
    }
    const std::string prefix = "random:";
    const std::size_t colon = text.find(':', prefix.size());
    if (text.rfind(prefix, 0) == 0 && colon != std::string::npos)
    {
        const char* seedBegin = text.data() + prefix.size();
        const char* seedEnd = text.data() + colon;
        const char* pBegin = seedEnd + 1;
        const char* pEnd = text.data() + text.size();
        const auto seed = std::from_chars(seedBegin, seedEnd, mode.seed);
        const auto p = std::from_chars(pBegin, pEnd, mode.p);
        if (seed.ec == std::errc() && seed.ptr == seedEnd && seedBegin != seedEnd && p.ec == std::errc() &&
            p.ptr == pEnd && mode.p >= 0.0 && mode.p <= 1.0)
        {
            mode.kind = Kind::Random;
            return mode;
        }
    }
    return engine::Fail("--autoplay needs none, perfect, keys, pad or random:SEED:P (P from 0 to 1), not \"" + text +
                        "\"");
}

Autoplay::Autoplay(AutoplayMode mode, PointerSink pointer, KeySink keys, StickSink stick)
    : m_mode(mode), m_pointer(std::move(pointer)), m_keys(std::move(keys)), m_stick(std::move(stick)),
      m_random(mode.seed)
{
}

void Autoplay::HoldKey(engine::KeyCode key)
{
    // Without a key sink m_heldKey stays None. Otherwise the old key is released before the new
    // one is pressed, so two arrows are not held together.
    if (key == m_heldKey || !m_keys) return;
    if (m_heldKey != engine::KeyCode::None) m_keys(m_heldKey, false);
    m_heldKey = key;
    if (key != engine::KeyCode::None) m_keys(key, true);
}

void Autoplay::SteerWithKeys()
{
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    const GamePages* pages = controller->m_links.pages;
    if (!m_touched && !(pages && pages->IsSceneCovered()))
    {
        // The first key press starts the run; the first enemies come on the right lane.
        m_touched = true;
        HoldKey(engine::KeyCode::RightArrow);
        return;
    }
    if (controller->m_gameState != SnowGamePlayManager::GameState::PLAYING) return;
    const SnowEnemyScript* enemy = controller->m_currentEnemy;
    if (!enemy) return;
    // Holds the key of the current enemy's lane, as a player would; a key held from before is let go
    // for a frame and pressed again, since only a press moves the aim.
    const float target = enemy->transform().position().x;
    const engine::KeyCode lane = target > 0.0f ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow;
    constexpr float CLOSE_ENOUGH = 0.35f;
    if (std::fabs(controller->ThrowPosition().x - target) > CLOSE_ENOUGH && m_heldKey == lane)
        HoldKey(engine::KeyCode::None);
    else
        HoldKey(lane);
}

void Autoplay::MoveStick(float x)
{
    if (x == m_stickX || !m_stick) return;
    m_stickX = x;
    m_stick(x);
}

void Autoplay::SteerWithStick()
{
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    const GamePages* pages = controller->m_links.pages;
    using State = SnowGamePlayManager::GameState;
    const bool running = controller->m_gameState == State::LOADING || controller->m_gameState == State::PLAYING;
    if (!running || (pages && pages->IsSceneCovered()))
    {
        // Off the run the stick rests (the aim stays); the next push after a page starts or aims again.
        MoveStick(0.0f);
        return;
    }
    const SnowEnemyScript* enemy = controller->m_currentEnemy;
    // The first push starts the run; the first enemies come on the right lane.
    const float target = enemy ? enemy->transform().position().x : SnowGamePlayManager::LANE_X;
    MoveStick(target / SnowGamePlayManager::AIM_LIMIT_X);
}

bool Autoplay::Touch(const SnowGamePlayManager& controller, engine::Vector3 player)
{
    using State = SnowGamePlayManager::GameState;
    const bool wanted = controller.m_gameState == State::LOADING || controller.m_gameState == State::PLAYING;
    if (!wanted)
    {
        if (m_down) m_pointer(PointerAction::Up, {m_lastX, player.y});
        m_down = false;
        return false;
    }
    if (m_down) return controller.m_gameState == State::PLAYING;
    // A press counts only once nothing covers the road: the first waits for the loading page to go.
    const GamePages* pages = controller.m_links.pages;
    if (pages && pages->IsSceneCovered()) return false;
    // The first touch lands on the player, where the aim is straight ahead; a later one where it was.
    if (!m_touched) m_lastX = player.x;
    m_touched = true;
    m_down = true;
    m_pointer(PointerAction::Down, {m_lastX, player.y});
    return false;
}

bool Autoplay::AimsRightAt(int note)
{
    if (m_mode.kind == AutoplayMode::Kind::Perfect) return true;
    // LateUpdate asks again on each aiming frame, so the draw is kept per note; a fresh draw each
    // time would make the aim jump between lanes.
    if (note != m_decidedNote)
    {
        m_decidedNote = note;
        // The draw lies in [0, 1), so a P of 0 never aims right and a P of 1 does so for each
        // note.
        m_decision = std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < m_mode.p;
    }
    return m_decision;
}

void Autoplay::LateUpdate()
{
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    if (!controller) return;
    if (m_mode.kind == AutoplayMode::Kind::Keys)
    {
        SteerWithKeys();
        return;
    }
    if (m_mode.kind == AutoplayMode::Kind::Pad)
    {
        SteerWithStick();
        return;
    }
    const engine::Vector3 player = controller->PlayerScreenPosition();
    if (!Touch(*controller, player)) return;
    const SnowEnemyScript* enemy = controller->m_currentEnemy;
    if (m_mode.kind == AutoplayMode::Kind::None || !enemy) return;

    const float enemyX = enemy->transform().position().x;
    // A wrong aim goes to the other lane, far outside every scoring band.
    const float aimX = AimsRightAt(enemy->indexNode) ? enemyX : -enemyX;
    const engine::Camera* camera = engine::Camera::main();
    const float radius = SnowGamePlayManager::AimRadius(camera ? camera->pixelWidth() : engine::Screen::width());
    const float screenX = player.x + aimX * radius / SnowGamePlayManager::AIM_LIMIT_X;
    if (std::fabs(screenX - m_lastX) < 0.01f) return;
    m_lastX = screenX;
    m_pointer(PointerAction::Move, {screenX, player.y});
}
