#pragma once

#include "engine/core/Coroutine.h"
#include "game/scenery/OtherObject.h"

#include <vector>

namespace engine
{
class ParticleSystem;
}

/// Confetti over the road: every burst below it goes off at a bonus, together with the bonus text.
class ConfettiScript : public OtherObject
{
public:
    std::vector<engine::ParticleSystem*> bursts;

    void OnObjectMove() override;

private:
    engine::Coroutine BurstWithTheText();
};
