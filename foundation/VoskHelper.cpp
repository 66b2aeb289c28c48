/*
 * Stateless helpers for reachability, coordinate conversion between cameras, random 64-bit ids and
 * score text. The position helpers go through screen space, and the score formatter appends to the
 * caller's string.
 */
#include "foundation/VoskHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <random>

bool VoskHelper::IsOnline()
{
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

engine::Vector3 VoskHelper::GetScreenPosition(const engine::Transform& node, const engine::Camera& camera,
                                              const engine::Vector3& vOffset)
{
    return camera.WorldToScreenPoint(node.position() + vOffset);
}

engine::Vector3 VoskHelper::GetUIPosition(const engine::Transform& node, const engine::Camera& fromCamera,
                                          const engine::Camera& toCamera, float fZ)
{
    engine::Vector3 screen = fromCamera.WorldToScreenPoint(node.position());
    // An fZ of KEEP_DEPTH or more keeps the depth that fromCamera computed; a smaller one replaces
    // it before unprojecting.
    if (fZ < KEEP_DEPTH) screen.z = fZ;
    return toCamera.ScreenToWorldPoint(screen);
}

std::int64_t VoskHelper::GenerateUUID()
{
    std::random_device device;
    std::uint64_t product = 1;
    for (int i = 0; i < 4; ++i)
    {
        const std::uint32_t word = device();
        // Adding 1 makes each of the 16 factors 1 to 256, so a zero byte cannot wipe out the
        // product; unsigned overflow wraps modulo 2^64.
        for (int b = 0; b < 4; ++b) product *= static_cast<std::uint64_t>((word >> (8 * b)) & 0xFFu) + 1u;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto millis =
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
    // Two's-complement arithmetic on the unsigned value; the one value without a positive counterpart
    // (the most negative) is kept as the largest positive one.
    const auto value = static_cast<std::int64_t>(product - 1000u * millis);
    // Negating INT64_MIN would overflow, so it is caught before the sign is dropped.
    if (value == INT64_MIN) return INT64_MAX;
    return value < 0 ? -value : value;
}

void VoskHelper::FormatScoreString(std::string& sOut, std::int64_t nScore, std::string_view szSuffix)
{
    // The digits are grouped on the magnitude, so a negative score reads "-1 234", one sign in front.
    const bool negative = nScore < 0;
    // Negating after the cast to unsigned also gives INT64_MIN its right magnitude, 2^63.
    std::uint64_t rest = negative ? 0u - static_cast<std::uint64_t>(nScore) : static_cast<std::uint64_t>(nScore);
    std::string groups;
    while (rest >= 1000)
    {
        char group[8];
        // Padding keeps inner zeros: 1002003 yields "003", then "002", and leaves 1 as the
        // unpadded leading group.
        std::snprintf(group, sizeof group, "%03u", static_cast<unsigned>(rest % 1000));
        groups = std::string(SCORE_FORMAT_SYMBOL) + group + groups;
        rest /= 1000;
    }
    // sOut is never cleared, so text already in it stays in front of the score.
    if (negative) sOut += '-';
    sOut += std::to_string(rest);
    sOut += groups;
    sOut += szSuffix;
}
