#pragma once

#include "game/scenery/OtherObject.h"

namespace engine
{
class Animator;
}

/// A whale in the sea that jumps out of the water at a bonus.
class WhaleScript : public OtherObject
{
public:
    engine::Animator* anim = nullptr;

    void OnObjectMove() override;
};
