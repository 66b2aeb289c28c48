#pragma once

#include "game/scenery/OtherObject.h"

namespace engine
{
class Animator;
}

/// A reindeer beside the road that leaps into the air at a bonus.
class ReindeerScript : public OtherObject
{
public:
    engine::Animator* anim = nullptr;

    void OnObjectMove() override;
};
