/*
 * Rescales the song list once at start by the ratio of screen aspect to design aspect, then sizes
 * its viewport inversely.
 */
#include "ui/ScaleScreenMenu.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

void ScaleScreenMenu::Start()
{
    if (!m_musicContent || m_screenWidthDefault <= 0 || m_screenHeightDefault <= 0 || engine::Screen::height() <= 0)
        return;
    const float screenAspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float designAspect = static_cast<float>(m_screenWidthDefault) / static_cast<float>(m_screenHeightDefault);
    // For the 1080 x 1920 design (0.5625) on a 1536 x 2048 screen (0.75), a content scale of 1
    // becomes 1.333 and the viewport height 637.5.
    const float s = screenAspect * m_musicContent->transform().localScale().x / designAspect;
    m_musicContent->transform().SetLocalScale({s, s, s});
    if (m_musicView && s > 0.0f)
    {
        const float heightDefault = static_cast<float>(m_screenHeightDefault);
        m_musicView->SetSizeWithCurrentAnchors(1, heightDefault / (s * (heightDefault / 850.0f)));
    }
}
