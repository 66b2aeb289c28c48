#pragma once

#include "engine/render/Font.h"

#include <cstdint>
#include <unordered_map>

namespace engine::ui
{

/// Metrics close to DejaVu Sans for runs without a drawing backend: texts measure, wrap and fit the same
/// way headless as in a window (within a few percent), and draw nothing.
class FallbackFont final : public Font
{
public:
    static FallbackFont& Instance();

    const Glyph& GetGlyph(char32_t codePoint, int pixelSize) override;
    float Ascent(int pixelSize) const override { return 0.76f * static_cast<float>(pixelSize); }
    float Descent(int pixelSize) const override { return 0.24f * static_cast<float>(pixelSize); }
    float LineHeight(int pixelSize) const override { return 1.164f * static_cast<float>(pixelSize); }

private:
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
};

} // namespace engine::ui
