#pragma once

#include "engine/core/EngineSystem.h"

#include <memory>
#include <vector>

namespace engine
{

class WebRequest;
class WebWorker;

/// The per-frame system that finishes web requests on the main thread. Created, with its worker
/// thread, by the first request; lives until the program ends.
class WebRequestPump final : public IEngineSystem
{
public:
    static WebRequestPump& Instance();
    ~WebRequestPump() override;

    void OnFrame(float deltaTime, float unscaledDeltaTime) override;
    /// Marks finished requests done, then runs their callbacks (which may start new requests).
    void Pump();
    void Track(std::shared_ptr<WebRequest> request);
    WebWorker& Worker() { return *m_worker; }

private:
    WebRequestPump();

    std::unique_ptr<WebWorker> m_worker;
    std::vector<std::shared_ptr<WebRequest>> m_inFlight; // declared last: released before the worker stops
};

} // namespace engine
