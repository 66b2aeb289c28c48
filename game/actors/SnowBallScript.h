#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/MapData.h"

/// A thrown ball (a snowball or a water ball). The controller takes it from the pool at its start point,
/// sets `player`, `indexNode` and `m_endPos` and calls `Move`; on arrival a player's ball is scored by
/// the controller and bursts, an enemy's ball costs the player a life. Either way it then returns to
/// the pool.
class SnowBallScript : public engine::Component
{
public:
    /// For a player's ball, the note index the controller assigned; only carried.
    int indexNode = 0;
    /// Thrown by the player (true) or by an enemy.
    bool player = false;
    /// World point where the ball lands.
    engine::Vector3 m_endPos;

    /// Launches the ball: it flies to `m_endPos` in FLIGHT_TIME, without its trail, then arrives.
    void Move();

    static constexpr float FLIGHT_TIME = 0.08f;
    /// The pool key of the burst where a player's ball lands: water in the warm seasons, snow otherwise.
    static const char* BreakEffectKey(MapData::TypeRoad season);

private:
    void Arrive();
};
