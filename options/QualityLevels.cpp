/*
 * Finds a quality level by its exact name in a fixed table and copies its render settings into the
 * engine's current ones.
 */
#include "options/QualityLevels.h"

#include <array>

namespace
{
// The summaries repeat the settings by hand, so change both together: 0.6f reads as "60 %".
constexpr std::array<QualityLevel, 3> LEVELS = {{
    {"low",
     "no soft shadows, a quarter of the particles, 60 % of the road, triangles under 4 px left out",
     {.minTriangleArea = 4.0f, .drawDistance = 0.6f, .particleShare = 0.25f, .details = false}},
    {"medium",
     "half the particles, 80 % of the road, triangles under 1.5 px left out",
     {.minTriangleArea = 1.5f, .drawDistance = 0.8f, .particleShare = 0.5f, .details = true}},
    {"high", "everything (the default)", engine::RenderQuality{}},
}};
} // namespace

std::span<const QualityLevel> QualityLevels::All()
{
    return LEVELS;
}

const QualityLevel* QualityLevels::Find(std::string_view name)
{
    for (const QualityLevel& level : LEVELS)
        if (level.name == name) return &level;
    return nullptr;
}

void QualityLevels::Apply(std::string_view name)
{
    const QualityLevel* level = Find(name);
    // DEFAULT must name a row of LEVELS, or the next line would dereference null.
    if (!level) level = Find(DEFAULT);
    engine::RenderQuality::Current() = level->render;
}
