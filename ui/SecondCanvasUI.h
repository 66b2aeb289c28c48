#pragma once

#include "foundation/TSingleton.h"

namespace engine::ui
{
class Image;
}

/// The frame on the second canvas that pulses when a background entry shows the background in use.
class SecondCanvasUI : public TSingleton<SecondCanvasUI>
{
public:
    engine::ui::Image* m_frameBoder = nullptr;

    /// Stops the frame's fades, shows it at full size and opacity, then grows it to 2.5 in 0.5 s while
    /// it fades out in 0.3 s after 0.2 s.
    void ScaleBoder();
};
