#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

/// Gives its image's sprite a nine-slice border (left, bottom, right, top in pixels) when it first runs.
class UIScalable : public engine::Component
{
public:
    engine::SliceBorder m_border;
    bool TEST = false;

protected:
    void Start() override;

private:
    bool m_started = false;
};
