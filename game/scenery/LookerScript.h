#pragma once

#include "engine/core/Component.h"
#include "engine/core/RandomSeed.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

#include <random>

/// A spectator that hops now and then: up a little, down to its rest height, a springy scale, and a
/// new wait.
class LookerScript : public engine::Component
{
public:
    /// Seconds until the next hop.
    float duration = 0.0f;
    /// The rest position (world), taken when the spectator first runs.
    engine::Vector3 temp;

    static constexpr float HOP_HEIGHT = 0.15f;
    static constexpr float REST_SCALE = 1.842702f;

    bool IsHopping() const { return m_hop.IsActive(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Hop();
    float RandomRange(float min, float max);

    engine::Sequence m_hop;
    std::mt19937 m_random{engine::RandomSeed::Next()};
};
