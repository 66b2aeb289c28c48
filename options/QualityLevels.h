#pragma once

#include "engine/render/RenderQuality.h"

#include <span>
#include <string_view>

/// One quality level: what the world draws at it.
struct QualityLevel
{
    std::string_view name;
    std::string_view summary;
    engine::RenderQuality render;
};

/// The quality levels of the world's drawing, cheapest first. "high" is the default and draws exactly
/// what the game always drew; the lower ones leave out small triangles, the far end of the road, part of
/// the particles and the soft shadows. The one in use is kept with the desktop options.
class QualityLevels
{
public:
    static constexpr std::string_view DEFAULT = "high";

    static std::span<const QualityLevel> All();
    /// The level of that name (exactly as All() writes it), or nullptr.
    static const QualityLevel* Find(std::string_view name);
    /// Draws the world at the named level from the next frame on; an unknown name draws at the default.
    static void Apply(std::string_view name);
};
