/*
 * Keeps requests alive while they are in flight and completes them in two passes. Track adds to
 * the list and OnFrame drives Pump. Pump first sorts the list into finished and unfinished
 * requests, and only then runs callbacks.
 */
#include "engine/web/WebRequestPump.h"

#include "engine/log/EngineLog.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebWorker.h"

#include <exception>

namespace engine
{

WebRequestPump& WebRequestPump::Instance()
{
    static WebRequestPump pump;
    return pump;
}

WebRequestPump::WebRequestPump() : m_worker(std::make_unique<WebWorker>())
{
    EngineSystems::Register(this);
}

WebRequestPump::~WebRequestPump()
{
    EngineSystems::Unregister(this);
}

void WebRequestPump::OnFrame(float, float)
{
    Pump();
}

void WebRequestPump::Track(std::shared_ptr<WebRequest> request)
{
    m_inFlight.push_back(std::move(request));
}

void WebRequestPump::Pump()
{
    std::vector<std::shared_ptr<WebRequest>> finished;
    std::vector<std::shared_ptr<WebRequest>> current;
    current.swap(m_inFlight);
    for (auto& request : current)
    {
        // A released request is already done and has dropped its callback, so it simply leaves the
        // list.
        if (request->IsReleased()) continue;
        if (request->TakeResult())
            finished.push_back(std::move(request));
        else
            m_inFlight.push_back(std::move(request));
    }
    // Callbacks run after the list is whole again, so that they may start or release requests.
    for (auto& request : finished)
    {
        // A std::exception from one callback is logged here, so the remaining finished requests
        // still get theirs.
        try
        {
            request->RunCompleted();
        }
        catch (const std::exception& e)
        {
            EngineLog::Error("The callback of the web request " + request->Url() + " failed: " + e.what());
        }
    }
}

} // namespace engine
