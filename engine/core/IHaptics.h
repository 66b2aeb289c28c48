#pragma once

namespace engine
{

/// The device's vibration motor.
class IHaptics
{
public:
    virtual ~IHaptics() = default;
    /// One short pulse of medium strength.
    virtual void PulseMedium() = 0;
};

} // namespace engine
