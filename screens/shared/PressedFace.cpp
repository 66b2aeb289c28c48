#include "screens/shared/PressedFace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

PressedFace::PressedFace(engine::ui::Image* face, const std::string& pressedSprite)
    : m_face(face), m_pressed(pressedSprite.empty() ? nullptr : engine::ui::Sprites::Get(pressedSprite))
{
}

void PressedFace::OnPointerDown(engine::ui::PointerEventData&)
{
    m_down = true;
    if (m_pressed) m_face->SetOverrideSprite(m_pressed);
    transform().SetLocalScale(transform().localScale() * 0.94f);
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
    if (!m_down) return;
    m_down = false;
    m_face->SetOverrideSprite(nullptr);
    transform().SetLocalScale(transform().localScale() / 0.94f);
}
