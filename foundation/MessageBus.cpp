#include "foundation/MessageBus.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Nuvari::Utils
{

MessageBus::MessageBus()
{
    listeners.reserve(LISTENER_CAPACITY);
}

void MessageBus::Initialize()
{
    // Messages queued before the bus first started (an Annouce that made the bus) are kept: starting the
    // bus must not drop them.
    isInit = true;
}

void MessageBus::Subscribe(MessageBusType kind, MessageHandler handler)
{
    auto [entry, added] = listeners.try_emplace(kind);
    if (added) entry->second.reserve(HANDLER_CAPACITY);
    entry->second.push_back(std::move(handler));
}

void MessageBus::Unsubscribe(MessageBusType kind, const MessageHandler& handler)
{
    const auto entry = listeners.find(kind);
    if (entry == listeners.end()) return;
    auto& handlers = entry->second;
    const auto found = std::find(handlers.begin(), handlers.end(), handler);
    if (found != handlers.end()) handlers.erase(found);
}

void MessageBus::SendMessage(Message message, bool immidiately)
{
    if (immidiately)
        Dispatch(message);
    else
        normalMSGs.push_back(std::move(message));
}

void MessageBus::Update()
{
    if (!isInit || normalMSGs.empty()) return;
    lastBreakTime = engine::Time::realtimeSinceStartup();
    while (!normalMSGs.empty() && engine::Time::realtimeSinceStartup() - lastBreakTime < MAX_FRAME_TIME)
    {
        const Message message = std::move(normalMSGs.front());
        normalMSGs.pop_front();
        Dispatch(message);
    }
}

void MessageBus::Dispatch(const Message& message)
{
    const auto entry = listeners.find(message.messageType);
    if (entry == listeners.end()) return;
    // A copy of the list: a handler may subscribe or unsubscribe (itself too) while the list runs, and
    // every handler listed when the message went out still gets it.
    const std::vector<MessageHandler> handlers = entry->second;
    for (const MessageHandler& handler : handlers)
        if (handler) handler(message);
}

} // namespace Nuvari::Utils
