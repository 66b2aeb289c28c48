#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/RandomSeed.h"
#include "game/scenery/OtherObject.h"

#include <random>

namespace engine
{
class Animator;
}

/// A ship at sea: it sails ("Run") a moment after it appears, and from its first celebration on it
/// keeps rocking up and down, one more rocking loop for each further celebration.
class ShipScript : public OtherObject
{
public:
    engine::Animator* animator = nullptr;

    static constexpr float SHAKE_SECONDS = 6.0f;
    static constexpr float MAX_START_DELAY = 1.5f;

    void OnObjectMove() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Coroutine StartRunning(float delay);

    std::mt19937 m_random{engine::RandomSeed::Next()};
};
