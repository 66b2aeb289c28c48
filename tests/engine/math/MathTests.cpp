/*
 * Checks the rotation conventions that other code depends on: angles in degrees, the order in
 * which Euler angles apply, and +z as forward. Results are compared as turned vectors or as the
 * angle between two rotations.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;

namespace
{
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw)
{
    // Yaw 90: forward turns to the right.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // Pitch 90: forward turns down.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    // Roll 90 then yaw 90: right turns up by the roll and stays up through the yaw.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, EulerAnglesRoundTrip)
{
    const float cases[][3] = {{10, 20, 30}, {-45, 170, 5}, {80, -30, 200}, {0, 0, 0}, {300, 45, 90}};
    for (const auto& c : cases)
    {
        const Quaternion q = Quaternion::Euler(c[0], c[1], c[2]);
        // Different angle triples can describe the same rotation, so the rebuilt quaternions are
        // compared and not the angles themselves.
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << c[0] << " " << c[1] << " " << c[2];
    }
}

TEST(Quaternion, LookRotationPointsForwardAlongTheDirection)
{
    // The direction (0,1,0.001) is almost straight up, where the usual up vector hardly helps to
    // fix the sideways axis. The inputs need not have unit length.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0.001f}, {-3, 0.5f, 2}};
    for (const auto& d : dirs) ExpectNear(Quaternion::LookRotation(d) * Vector3::forward(), d.normalized(), 1e-3f);
}

TEST(Quaternion, SlerpHalfwayIsHalfTheAngle)
{
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion::Slerp(a, b, 1.0f)), 0.0f, 0.01f);
}
