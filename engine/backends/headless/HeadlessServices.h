#pragma once

#include "engine/core/IHaptics.h"
#include "engine/core/IReachability.h"
#include "engine/core/IRenderer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{

/// Draws nothing; counts the frames it was asked to draw.
class NullRenderer final : public IRenderer
{
public:
    void RenderFrame() override { ++m_frames; }
    std::uint64_t frames() const { return m_frames; }

private:
    std::uint64_t m_frames = 0;
};

/// No motor to drive: records when each pulse was asked for (seconds on the headless clock).
class HeadlessHaptics final : public IHaptics
{
public:
    explicit HeadlessHaptics(std::function<double()> now) : m_now(std::move(now)) {}
    void PulseMedium() override { m_pulses.push_back(m_now()); }
    const std::vector<double>& pulses() const { return m_pulses; }

private:
    std::function<double()> m_now;
    std::vector<double> m_pulses;
};

/// Reports what it was told (by the options, a script line or a test).
class HeadlessReachability final : public IReachability
{
public:
    explicit HeadlessReachability(NetworkReachability initial) : m_value(initial) {}
    NetworkReachability GetReachability() const override { return m_value; }
    void Set(NetworkReachability value) { m_value = value; }

private:
    NetworkReachability m_value;
};

} // namespace engine
