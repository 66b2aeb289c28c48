#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine::ui
{

/// A layer drawn over the game's pages that takes the keys' and the pad's focus while it is up, as it takes
/// every touch: the focus reaches only its buttons and comes back to the page beneath when it goes. For
/// layers that are no page of the game (an advertisement over it). On the layer's canvas.
class FocusLayer : public Component
{
public:
    /// The buttons the focus starts on, by name, the first one in reach first; else the layer's first button.
    std::vector<std::string> m_startOn;

    /// The layer up now with the highest drawing order, or nullptr.
    static FocusLayer* Top();
};

} // namespace engine::ui
