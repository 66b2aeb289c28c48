#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/web/WebRequest.h"

#include <chrono>
#include <memory>

namespace webtest
{

/// Drives frames until condition holds; false after a generous deadline. Between frames it waits for
/// the web worker to finish something, so the loop neither spins nor sleeps a fixed time.
template <typename Condition> bool RunFramesUntil(Condition condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (;;)
    {
        engine::EngineSystems::RunFrame(1.0f / 60, 1.0f / 60);
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::WebRequest::WaitForWorker(20ms);
    }
}

inline bool FinishRequest(const std::shared_ptr<engine::WebRequest>& request)
{
    return RunFramesUntil([&] { return request->IsDone(); });
}

} // namespace webtest
