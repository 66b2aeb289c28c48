#include "game/scenery/LookerScript.h"

#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>

void LookerScript::Start()
{
    duration = RandomRange(1.0f, 3.5f);
    temp = transform().position();
}

void LookerScript::Update()
{
    // The wait stands still while a hop runs; the hop itself draws the next one when it ends.
    if (m_hop.IsActive()) return;
    if (duration > 0.0f)
    {
        duration -= engine::Time::deltaTime();
        return;
    }
    Hop();
}

void LookerScript::Hop()
{
    engine::Transform& t = transform();
    m_hop = engine::Tweens::Sequence()
                .Append(engine::DOMoveY(t, t.position().y + HOP_HEIGHT, 0.1f).SetEase(engine::Ease::OutQuad))
                .Append(engine::DOMoveY(t, temp.y, 0.05f).SetEase(engine::Ease::InQuad))
                .Append(engine::DOScale(t, REST_SCALE, 0.2f).SetEase(engine::Ease::OutElastic))
                .AppendCallback([this] { duration = RandomRange(1.0f, 2.5f); });
}

void LookerScript::OnDestroy()
{
    // The callback writes into this component.
    m_hop.Kill();
}

float LookerScript::RandomRange(float min, float max)
{
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(m_random);
}
