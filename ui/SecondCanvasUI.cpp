/*
 * Restarts the frame's pulse from full opacity and scale 1 on each call.
 */
#include "ui/SecondCanvasUI.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

void SecondCanvasUI::ScaleBoder()
{
    if (!m_frameBoder) return;
    engine::Tweens::Kill(m_frameBoder);
    m_frameBoder->SetAlpha(1.0f);
    engine::Transform& t = m_frameBoder->transform();
    t.SetLocalScale(engine::Vector3::one());
    engine::DOScale(t, 2.5f, 0.5f);
    // The delay of 0.2 s plus the 0.3 s fade ends together with the growth.
    engine::ui::DOFade(*m_frameBoder, 0.0f, 0.3f).SetDelay(0.2f);
}
