#pragma once

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "foundation/PlatformLog.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

/// A headless engine over a fresh data folder, with the game's log captured.
class GameTest : public ::testing::Test
{
protected:
    explicit GameTest(engine::HeadlessOptions options = {}) : backend(options), engine(backend)
    {
        engine::DataFolder::Set(temp / "data");
        PlatformLog::SetEchoToStandardError(false);
        PlatformLog::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : lines).emplace_back(line);
        });
        if (auto started = engine.Start(); !started) ADD_FAILURE() << started.ErrorText();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) engine.RunFrame();
    }
    std::string DataPath(const std::string& name) const { return temp / ("data/" + name); }
    void WriteData(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        std::filesystem::create_directories(temp / "data");
        std::ofstream(DataPath(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    int CountLines(const std::vector<std::string>& from, const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : from) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    int CountErrors(const std::string& text) const { return CountLines(errors, text); }

    // The folder and the log lines come first: the engine and the log write into them until the guard
    // restores the process's state, after the engine has gone.
    TempFolder temp;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    ProcessStateGuard state;
    engine::HeadlessBackend backend;
    engine::Engine engine;
};
