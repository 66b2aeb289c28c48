#pragma once

#include "engine/core/Component.h"

/// Runs the set-up of every active `PreSet` of the scene (a scene-editing aid; game code never calls it).
class PreSetHandler : public engine::Component
{
public:
    void Setup(bool editor);
    void SetupS(bool /*editor*/, engine::GameObject* /*obj*/) {}
};
