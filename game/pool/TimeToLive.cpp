#include "game/pool/TimeToLive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void TimeToLive::OnEnable()
{
    if (timeLive != 0.0f) countTime = timeLive;
}

bool TimeToLive::IsOutsideMainCamera() const
{
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 cameraPosition = camera->transform().position();
    // The vertical limits are a and -a, not measured from the camera's height; the sides reach 2 units
    // further than a.
    const float a = cameraPosition.y + camera->orthographicSize;
    const float cx = cameraPosition.x;
    const engine::Vector3 p = transform().position();
    return p.y < -a || p.x > cx + a + 2.0f || p.x < cx - a - 2.0f || p.y > a;
}

void TimeToLive::Update()
{
    if (hideOverCamera && IsOutsideMainCamera())
    {
        gameObject()->SetActive(false);
        return;
    }
    if (timeLive != 0.0f)
    {
        countTime -= engine::Time::deltaTime();
        if (countTime < 0.0f) gameObject()->SetActive(false);
    }
}
