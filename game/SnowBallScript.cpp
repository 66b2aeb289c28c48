#include "game/SnowBallScript.h"

#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"

void SnowBallScript::Move()
{
    if (auto* trail = GetComponentInChildren<engine::TrailRenderer>(true)) trail->SetEnabled(false);
    engine::DOMove(transform(), m_endPos, FLIGHT_TIME).OnComplete([this] { Arrive(); });
}

void SnowBallScript::Arrive()
{
    // FIXME: score or cost a life through the controller once it is in the tree.
    gameObject()->SetActive(false);
}
