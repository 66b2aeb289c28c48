#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine::ui
{

/// A text naming controls that follows the device used last: the pad's buttons once a game controller is
/// used, the keys otherwise (also for the pointer, so pointer play reads as it always did). On the text's
/// object.
class DeviceHint : public Component
{
public:
    std::string m_keys;
    std::string m_pad;

protected:
    void Update() override;
};

} // namespace engine::ui
