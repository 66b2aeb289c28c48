/*
 * Moves a widget by easing one factor, 0 for hidden and 1 for shown, and placing the object
 * between two stored local positions. Show, Hide and SetParentStatus choose the target and
 * OnUpdate does the motion; either hidden flag alone sends the widget out.
 */
#include "ui/UIMovHelper.h"

#include "engine/core/Time.h"
#include "foundation/Math.h"

void UIMovHelper::SetUp(bool editor)
{
    PreSet::SetUp(editor);
    if (!m_markerOut || editor) m_markerOut = gameObject()->FindChild("markerOut");
}

void UIMovHelper::Awake()
{
    SetUp(false);
    m_transform = gameObject();
    // Positions are taken once: at a later Awake the object may stand at its hidden position,
    // which would then be stored as the shown one.
    if (!m_bSetUp)
    {
        m_orgPosition = transform().localPosition();
        m_orgHidePosition = m_orgPosition;
        if (m_markerOut) m_orgHidePosition = m_orgPosition + m_markerOut->transform().localPosition();
        transform().SetLocalPosition(m_orgHidePosition);
        m_bSetUp = true;
    }
    m_isParentHidden = false;
}

void UIMovHelper::OnUpdate()
{
    const float dt = engine::Time::fixedDeltaTime();
    m_gcDeltaTime = dt;
    m_gcOldTransitionFactor = m_fTransitionFactor;
    // With a marker at (0, -300), factor 0.25 puts the widget 225 below its shown place.
    float& f = m_fTransitionFactor;
    if (m_hidden || m_isParentHidden)
    {
        if (f >= m_gcE)
            f += Vosk::Math::StepToDesiredValue(f, 0.0f, dt * m_fSmoothMaxSpeedFactor) * m_fSmoothFactor *
                 m_fSmoothOutFactor * MOV_FACTOR;
        else
        {
            // Below 0.001 the factor snaps to exactly 0, and only then may the object be switched
            // off.
            f = 0.0f;
            if (m_hideWhenMoveOutFinished && gameObject()->activeSelf()) gameObject()->SetActive(false);
        }
    }
    else if (f <= 1.0f - m_gcE)
        f += Vosk::Math::StepToDesiredValue(f, 1.0f, dt * m_fSmoothMaxSpeedFactor) * m_fSmoothFactor * MOV_FACTOR;
    else
        f = 1.0f;
    // A mover whose object never ran its set-up has no positions yet: it must not be thrown to the origin.
    if (f != m_gcOldTransitionFactor && m_bSetUp)
        transform().SetLocalPosition(m_orgHidePosition + (m_orgPosition - m_orgHidePosition) * f);
}

void UIMovHelper::Show(bool show)
{
    m_hidden = !show;
    // Under a hidden parent the object stays off; SetParentStatus(false) switches it on later.
    if (show && !gameObject()->activeSelf() && !m_isParentHidden) gameObject()->SetActive(true);
}

void UIMovHelper::Hide(bool hide)
{
    m_hidden = hide;
}

void UIMovHelper::SetParentStatus(bool hide)
{
    m_isParentHidden = hide;
    if (!hide && !m_hidden && !gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void UIMovHelper::ResetMe()
{
    if (!m_bSetUp) return;
    transform().SetLocalPosition(m_orgHidePosition);
    m_fTransitionFactor = 0.0f;
}
