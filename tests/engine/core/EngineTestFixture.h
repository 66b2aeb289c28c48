#pragma once

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/log/EngineLog.h"
#include "tests/support/ProcessStateGuard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

/// A headless engine per test, stepped frame by frame; the log is captured for inspection.
class EngineTest : public ::testing::Test
{
protected:
    explicit EngineTest(engine::HeadlessOptions options = {}) : backend(options), engine(backend)
    {
        engine::EngineLog::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : messages).emplace_back(line);
        });
        if (auto started = engine.Start(); !started) ADD_FAILURE() << started.ErrorText();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) engine.RunFrame();
    }

    // The log lines outlive the engine, which may still log while it goes.
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    ProcessStateGuard state;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};
