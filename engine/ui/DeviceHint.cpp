/*
 * Each frame picks one of two strings by the last used device and calls SetText only when the
 * shown text differs.
 */
#include "engine/ui/DeviceHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"

namespace engine::ui
{

void DeviceHint::Update()
{
    auto* text = gameObject()->GetComponent<Text>();
    if (!text) return;
    const std::string& wanted = Input::LastDevice() == InputDevice::Pad ? m_pad : m_keys;
    if (text->text() != wanted) text->SetText(wanted);
}

} // namespace engine::ui
