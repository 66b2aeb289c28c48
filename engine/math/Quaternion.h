/*
 * Represents rotations as quaternions and converts them to and from Euler angles, axes and look
 * directions. A product applies its right-hand factor first, which is how Euler gets its z, x, y
 * order. Inverse and the turning of vectors rely on unit length, so code that sets the components
 * directly must keep it.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace engine
{

/// A rotation. Euler angles are in degrees and apply z first, then x, then y (roll, pitch, yaw),
/// the convention game designers know from the usual engines.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion AngleAxis(float degrees, const Vector3& axis)
    {
        const Vector3 n = axis.normalized();
        // A quaternion stores half the angle: 90 degrees about y gives y = w = sin 45, about
        // 0.707.
        const float half = degrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    static Quaternion Euler(float ex, float ey, float ez)
    {
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

    /// The Euler angles of this rotation in degrees, each in 0..360.
    Vector3 eulerAngles() const
    {
        // Rounding can push the value just past 1, where asin would return NaN.
        const float sinX = Mathf::Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
        float ex = std::asin(sinX);
        float ey;
        float ez;
        // Fails within about a quarter of a degree of straight up or down, where both atan2
        // arguments below approach zero.
        if (std::fabs(sinX) < 0.99999f)
        {
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        }
        else
        {
            // Looking straight up or down: yaw and roll turn about the same axis, put it all in yaw.
            ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
            ez = 0.0f;
        }
        // Brings the results of asin and atan2 out of the negative range: -90 becomes 270.
        auto wrap = [](float rad) { return Mathf::Repeat(rad * Mathf::Rad2Deg, 360.0f); };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    constexpr Quaternion operator*(const Quaternion& q) const
    {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vector3 operator*(const Vector3& v) const
    {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }

    // Negating the vector part reverses the turn; this is the true inverse only at unit length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Quaternion normalized() const
    {
        const float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-8f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
    }

    /// The rotation whose forward (+z) looks along `forward`, with `up` as near to up as it can be.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up())
    {
        const Vector3 f = forward.normalized();
        if (f.sqrMagnitude() < 1e-10f) return identity();
        Vector3 r = Vector3::Cross(up, f).normalized();
        // `forward` is parallel to `up`, so their cross product vanishes and world forward stands
        // in. Looking straight up with the default `up` gives r = (-1, 0, 0).
        if (r.sqrMagnitude() < 1e-10f) r = Vector3::Cross(Vector3::forward(), f).normalized();
        const Vector3 u = Vector3::Cross(f, r);
        // Columns of the rotation matrix are r, u, f.
        const float m00 = r.x, m01 = u.x, m02 = f.x;
        const float m10 = r.y, m11 = u.y, m12 = f.y;
        const float m20 = r.z, m21 = u.z, m22 = f.z;
        const float trace = m00 + m11 + m22;
        Quaternion q;
        // Each branch takes a square root for one component and divides by s, four times that
        // component; the choice keeps s away from zero. No turn: the trace is 3, s = 4 and w = 1.
        // Half a turn about y: the trace is -1, the m11 branch gives s = 4, y = 1 and w = 0.
        if (trace > 0.0f)
        {
            const float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        }
        else if (m00 > m11 && m00 > m22)
        {
            const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        }
        else if (m11 > m22)
        {
            const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        }
        else
        {
            const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.normalized();
    }

    static Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t)
    {
        float cosTheta = Dot(a, b);
        // A quaternion and its negative are the same rotation; flipping one makes the blend take
        // the shorter way round.
        if (cosTheta < 0.0f)
        {
            b = {-b.x, -b.y, -b.z, -b.w};
            cosTheta = -cosTheta;
        }
        // Here sinTheta nears zero and the division below would lose precision. The rotations are
        // less than about 4 degrees apart, so a normalized straight blend is close enough.
        if (cosTheta > 0.9995f)
        {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .normalized();
        }
        const float theta = std::acos(cosTheta);
        const float sinTheta = std::sin(theta);
        const float wa = std::sin((1.0f - t) * theta) / sinTheta;
        const float wb = std::sin(t * theta) / sinTheta;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t)
    {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }

    /// The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b)
    {
        // The dot product is the cosine of half the angle, hence the doubling; its sign is dropped
        // because q and -q turn alike. Differences below about 0.16 degrees come out as 0, and
        // acos never gets a value above 1.
        const float d = std::fabs(Dot(a, b));
        return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }
};

} // namespace engine
