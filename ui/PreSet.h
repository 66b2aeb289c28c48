#pragma once

#include "engine/core/Component.h"

/// Base of components that take their scene set-up once, when they are created (`SetUp(false)`), or
/// again on request while a scene is being edited (`SetUpEditor`).
class PreSet : public engine::Component
{
public:
    bool m_setUp = false;

    virtual void SetUp(bool editor);
    void SetUpEditor() { SetUp(true); }

protected:
    void Awake() override { SetUp(false); }
};
