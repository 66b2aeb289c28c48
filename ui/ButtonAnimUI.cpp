/*
 * Animates the scale of a pressed button between two stored sizes. Awake and Start both derive the
 * sizes from the transform, and the pointer handlers then tween the event system's selected object
 * to the larger size on press and back on release.
 */
#include "ui/ButtonAnimUI.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void ButtonAnimUI::Awake()
{
    mButton = GetComponent<engine::ui::Button>();
    // Until the first frame takes the real origin, a press before it must not shrink the button to nothing.
    m_scaleOrigin = transform().localScale();
    // With a scale of 1 and a ratio of 10 this gives 1 + 1 * 10 / 100 = 1.1.
    m_scaleTarget = m_scaleOrigin + m_scaleOrigin * m_ratioScale / 100.0f;
}

void ButtonAnimUI::Start()
{
    m_scaleOrigin = transform().localScale();
    m_scaleTarget = m_scaleOrigin + m_scaleOrigin * m_ratioScale / 100.0f;
}

engine::Tween ButtonAnimUI::ScaleSelected(const engine::Vector3& to, engine::Ease ease)
{
    engine::GameObject* selected = engine::ui::EventSystem::current()->currentSelectedGameObject();
    // With nothing selected the caller stores an empty tween.
    if (!selected) return {};
    return engine::DOScale(selected->transform(), to, 0.15f).SetEase(ease);
}

void ButtonAnimUI::OnPointerDown(engine::ui::PointerEventData&)
{
    if (!mButton || !mButton->IsInteractable()) return;
    // A repeated press replaces its own earlier tween instead of running beside it.
    m_animDown.Kill();
    m_animDown = ScaleSelected(m_scaleTarget, engine::Ease::OutExpo);
}

void ButtonAnimUI::OnPointerUp(engine::ui::PointerEventData&)
{
    if (!mButton || !mButton->IsInteractable()) return;
    m_animUp.Kill();
    m_animUp = ScaleSelected(m_scaleOrigin, engine::Ease::InExpo);
}
