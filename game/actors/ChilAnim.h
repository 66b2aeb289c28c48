#pragma once

#include "engine/core/Component.h"

namespace engine
{
class Animator;
}

/// Holds the animator of a child model; the one on this object when none was set.
class ChilAnim : public engine::Component
{
public:
    engine::Animator* childAnim = nullptr;

protected:
    void Awake() override;
};
