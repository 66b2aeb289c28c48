#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine::ui
{
class Text;
}

/// A dark rim around a light text, so that it reads over a light sky as over a dark road: copies of the
/// text around it in the rim's colour, then the face on top, all following the text's words, size and
/// alpha. The text on the object itself draws first and carries the rim's colour; its alpha is the one
/// that fades.
class TextOutline : public engine::Component
{
public:
    static constexpr float WIDTH = 5.0f; // reference units

    /// Puts the rim and the face (`face`, the colour the text is meant to have) around `text`.
    static TextOutline* Add(engine::ui::Text& text, const engine::Color& rim, const engine::Color& face);

    engine::ui::Text* Face() const { return m_face; }

protected:
    void LateUpdate() override;

private:
    engine::ui::Text* m_text = nullptr;
    engine::ui::Text* m_face = nullptr;
    std::vector<engine::ui::Text*> m_copies; // the rim's copies, then the face
    std::vector<engine::Color> m_colors;
};
