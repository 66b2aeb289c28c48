#pragma once

#include "engine/core/Component.h"

/// Put on a pooled template: deactivates its object, which returns it to the pool, after a lifetime or
/// once it leaves the main camera's orthographic view.
class TimeToLive : public engine::Component
{
public:
    /// Deactivate once outside the main camera's view.
    bool hideOverCamera = false;
    /// Seconds from activation; 0 is no lifetime.
    float timeLive = 0.0f;
    /// Seconds left.
    float countTime = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool IsOutsideMainCamera() const;
};
