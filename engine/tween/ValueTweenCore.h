#pragma once

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

#include <cmath>
#include <functional>

namespace engine::detail
{

/// A tween of one value, read and written through a getter and a setter.
template <TweenValue T> class ValueTweenCore : public TweenCore
{
public:
    using Traits = TweenValueTraits<T>;

    std::function<T()> m_getter;
    std::function<void(const T&)> m_setter;
    /// The end value as given; relative to the start value when the tween is relative.
    T m_endSetting{};
    T m_start{};
    T m_end{};

    void Reset() override
    {
        TweenCore::Reset();
        m_getter = nullptr;
        m_setter = nullptr;
        m_endSetting = T{};
        m_start = T{};
        m_end = T{};
    }

protected:
    /// The value at an eased fraction of loop `loop`.
    virtual T Evaluate(float eased, int loop) const
    {
        if (m_loopType != LoopType::Incremental || loop == 0) return Traits::Lerp(m_start, m_end, eased);
        const auto times = static_cast<float>(loop);
        return Traits::Lerp(Traits::Step(m_start, m_start, m_end, times), Traits::Step(m_end, m_start, m_end, times),
                            eased);
    }

    /// Whole units on every axis, for tweens that snap.
    static Vector3 Snapped(const Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

    void Startup() override
    {
        if (m_getter) m_start = m_getter();
        m_end = m_relative ? Traits::Add(m_start, m_endSetting) : m_endSetting;
    }
    void ApplyLoop(float loopPosition, int loop) override
    {
        Show(Evaluate(EasedLoopFraction(loopPosition, loop), loop));
    }
    void ShowStart() override { Show(Evaluate(0.0f, 0)); }

private:
    void Show(const T& value) const
    {
        if (m_setter) m_setter(value);
    }
};

} // namespace engine::detail
