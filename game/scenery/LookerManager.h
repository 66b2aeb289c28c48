#pragma once

#include "engine/core/Component.h"

/// A group of spectators: when it first runs, every active child becomes a hopping `LookerScript`.
class LookerManager : public engine::Component
{
protected:
    void Start() override;
};
