#pragma once

#include "game/scenery/OtherObject.h"

#include <vector>

namespace engine
{
class ParticleSystem;
}

/// Confetti over the road: every burst below it goes off at a bonus.
class ConfettiScript : public OtherObject
{
public:
    std::vector<engine::ParticleSystem*> bursts;

    void OnObjectMove() override;
};
