/*
 * Overrides the image's displayed sprite once, using `m_border`.
 */
#include "ui/UIScalable.h"

#include "engine/ui/Image.h"

void UIScalable::Start()
{
    if (m_started) return;
    // Set before the checks, so a missing sprite is not retried.
    m_started = true;
    auto* image = GetComponent<engine::ui::Image>();
    if (!image || !image->sprite()) return;
    image->SetOverrideSprite(engine::ui::Sprite::WithBorder(*image->sprite(), m_border));
}
