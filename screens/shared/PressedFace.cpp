/*
 * Gives a button its pressed look and takes it back. Pressing swaps the face's picture, shrinks
 * the object and widens its touch margins to make up for the shrinking; release or disabling
 * undoes all three through Release.
 */
#include "screens/shared/PressedFace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/RadiusTouchUI.h"

namespace
{
constexpr float DIP = 0.94f;
}

PressedFace::PressedFace(engine::ui::Image* face, const std::string& pressedSprite)
    : m_face(face), m_pressed(pressedSprite.empty() ? nullptr : engine::ui::Sprites::Get(pressedSprite))
{
}

void PressedFace::OnPointerDown(engine::ui::PointerEventData&)
{
    m_down = true;
    if (m_pressed) m_face->SetOverrideSprite(m_pressed);
    transform().SetLocalScale(transform().localScale() * DIP);
    KeepTouchArea(true);
}

void PressedFace::OnPointerUp(engine::ui::PointerEventData&)
{
    Release();
}

void PressedFace::OnDisable()
{
    Release();
}

void PressedFace::Release()
{
    // One press can end twice, by release and by disabling. Without this check the second ending
    // would divide the scale again and leave the button about 1.064 times its size.
    if (!m_down) return;
    m_down = false;
    m_face->SetOverrideSprite(nullptr);
    transform().SetLocalScale(transform().localScale() / DIP);
    KeepTouchArea(false);
}

void PressedFace::KeepTouchArea(bool dipped)
{
    auto* touch = GetComponent<RadiusTouchUI>();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!touch || !rect) return;
    float* radii[4] = {&touch->m_touchRadiusLeft, &touch->m_touchRadiusTop, &touch->m_touchRadiusRight,
                       &touch->m_touchRadiusBottom};
    if (!dipped)
    {
        for (int i = 0; i < 4; ++i) *radii[i] = m_radii[i];
        return;
    }
    for (int i = 0; i < 4; ++i) m_radii[i] = *radii[i];
    // The dip scales the rectangle about its pivot; each side's margin grows so that its outer edge,
    // scaled with it, lands where it was.
    const engine::Rect r = rect->rect();
    // Distances from the pivot to each side, in the order of the radii. With an edge at 50 and a
    // margin of 10, the new margin is 60 / 0.94 - 50 = 13.83, and (50 + 13.83) * 0.94 is 60 again.
    const float edges[4] = {-r.xMin(), r.yMax(), r.xMax(), -r.yMin()};
    for (int i = 0; i < 4; ++i) *radii[i] = (edges[i] + m_radii[i]) / DIP - edges[i];
}
