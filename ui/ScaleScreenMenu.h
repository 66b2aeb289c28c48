#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{
class RectTransform;
}

/// Fits the song list to the screen's aspect ratio when it first runs: scales the list's content by
/// how much wider than the design the screen is, and gives the list's viewport the height 850 / scale.
class ScaleScreenMenu : public engine::Component
{
public:
    int m_screenWidthDefault = 1080;
    int m_screenHeightDefault = 1920;
    engine::GameObject* m_musicContent = nullptr;
    engine::ui::RectTransform* m_musicView = nullptr;

protected:
    void Start() override;
};
