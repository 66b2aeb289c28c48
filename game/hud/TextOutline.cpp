/*
 * Fakes an outline by stacking copies of a text: eight shifted ones in the rim's colour and an
 * unshifted face over them. Add builds the copies as children of the source text, and LateUpdate
 * carries the source's words, size and alpha over to them each frame. Change the source text, not
 * the copies, since their values are overwritten.
 */
#include "game/hud/TextOutline.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace
{
engine::ui::Text* CopyOf(engine::ui::Text& text, const std::string& name, engine::Vector2 offset)
{
    engine::GameObject* copy = engine::GameObject::Create(name, text.gameObject());
    auto* result = copy->AddComponent<engine::ui::Text>(text.text(), text.fontSize);
    auto* rect = copy->GetComponent<engine::ui::RectTransform>();
    rect->StretchToParent();
    rect->SetAnchoredPosition(offset);
    result->wrap = text.wrap;
    result->alignment = text.alignment;
    result->raycastTarget = false;
    return result;
}
} // namespace

TextOutline* TextOutline::Add(engine::ui::Text& text, const engine::Color& rim, const engine::Color& face)
{
    auto* outline = text.gameObject()->AddComponent<TextOutline>();
    outline->m_text = &text;
    text.SetColor(rim.WithAlpha(text.alpha()));
    for (int i = 0; i < 8; ++i)
    {
        // Steps of 45 degrees, rounded to whole units: i = 0 gives {5, 0}, and i = 1 gives 5 *
        // 0.707 = 3.54, so {4, 4}.
        const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        outline->m_copies.push_back(
            CopyOf(text, "Rim", {std::round(WIDTH * std::cos(angle)), std::round(WIDTH * std::sin(angle))}));
        outline->m_colors.push_back(rim);
    }
    outline->m_face = CopyOf(text, "Face", {0.0f, 0.0f});
    outline->m_copies.push_back(outline->m_face);
    outline->m_colors.push_back(face);
    // CopyOf sets no colour, so this first pass gives the copies theirs at once.
    outline->LateUpdate();
    return outline;
}

void TextOutline::LateUpdate()
{
    if (!m_text) return;
    for (std::size_t i = 0; i < m_copies.size(); ++i)
    {
        m_copies[i]->SetText(m_text->text());
        m_copies[i]->fontSize = m_text->fontSize;
        m_copies[i]->SetColor(m_colors[i].WithAlpha(m_colors[i].a * m_text->alpha()));
    }
}
