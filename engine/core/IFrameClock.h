#pragma once

namespace engine
{

/// The clock a backend drives frames with.
class IFrameClock
{
public:
    virtual ~IFrameClock() = default;
    /// Waits as the backend paces frames (a real clock may sleep towards `targetFrameRate`, -1 = no
    /// limit), then returns the real seconds since the previous frame.
    virtual double BeginFrame(int targetFrameRate) = 0;
    /// Real seconds since start-up, at the moment of the call.
    virtual double RealtimeSinceStartup() const = 0;
    /// The constant frame step of a fixed-step clock, or 0 for a clock that measures.
    virtual double FixedStep() const = 0;
};

} // namespace engine
