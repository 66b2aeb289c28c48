#pragma once

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/EngineLog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ProcessStateGuard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

/// A headless 720 x 1280 screen with helpers to build canvases and widgets and to touch the screen.
class UITest : public ::testing::Test
{
public:
    UITest() : backend({.width = 720, .height = 1280}), engine(backend)
    {
        engine::EngineLog::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        if (auto started = engine.Start(); !started) ADD_FAILURE() << started.ErrorText();
    }

    /// A screen canvas with a raycaster; one canvas unit is one pixel unless a reference size is given.
    engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, float referenceWidth = 0)
    {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* canvas = go->AddComponent<engine::ui::Canvas>();
        canvas->sortingOrder = sortingOrder;
        if (referenceWidth > 0)
        {
            auto* scaler = go->AddComponent<engine::ui::CanvasScaler>();
            scaler->referenceResolution = {referenceWidth, referenceWidth * 16.0f / 9.0f};
        }
        go->AddComponent<engine::ui::GraphicRaycaster>();
        return go;
    }

    /// A plain coloured widget of `size` whose centre is `center` from its parent's centre.
    static engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                         engine::Vector2 center = {})
    {
        engine::GameObject* go = engine::ui::RectTransform::Create(parent, name, size, center)->gameObject();
        go->AddComponent<engine::ui::Image>();
        return go;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) engine.RunFrame();
    }
    void Pointer(engine::ScriptedEvent::Kind kind, engine::Vector2 at)
    {
        engine::ScriptedEvent e;
        e.kind = kind;
        e.position = at;
        backend.Inject(e);
    }
    /// Down in one frame, up in the next, at a screen point (pixels, origin bottom-left).
    void Tap(engine::Vector2 at)
    {
        Pointer(engine::ScriptedEvent::Kind::PointerDown, at);
        Frames(1);
        Pointer(engine::ScriptedEvent::Kind::PointerUp, at);
        Frames(1);
    }

    std::vector<std::string> errors; // outlives the engine, which may still log while it goes
    ProcessStateGuard state;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};
