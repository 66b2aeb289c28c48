#pragma once

#include "foundation/Message.h"
#include "foundation/MessageHandler.h"
#include "foundation/SingletonMono.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace Nuvari::Utils
{

/// A typed message bus. Handlers subscribe per kind; a message is either dispatched at once or queued and
/// dispatched in a later frame, spending at most a sixtieth of a second of real time per frame on the
/// queue (the rest waits for the next frame). Main thread only.
class MessageBus : public SingletonMono<MessageBus>
{
public:
    static constexpr float MAX_FRAME_TIME = 0.016666668f;
    static constexpr std::size_t LISTENER_CAPACITY = 50;
    static constexpr std::size_t HANDLER_CAPACITY = 20;
    static constexpr std::size_t QUEUE_CAPACITY = 25;

    MessageBus();

    /// Starts dispatching queued messages; called when the component first starts.
    void Initialize();
    /// Adds handler to the kind's list (the same handler may be added twice).
    void Subscribe(MessageBusType kind, MessageHandler handler);
    /// Removes the first occurrence of handler from the kind's list.
    void Unsubscribe(MessageBusType kind, const MessageHandler& handler);
    /// Dispatches at once when immidiately is set, else queues the message for a later frame.
    void SendMessage(Message message, bool immidiately);

    static void Annouce(Message message) { Instance()->SendMessage(std::move(message), false); }
    static void AnnouceHighPriorityMessage(Message message) { Instance()->SendMessage(std::move(message), true); }

    bool IsInitialized() const { return isInit; }
    std::size_t PendingCount() const { return normalMSGs.size(); }

protected:
    void Start() override { Initialize(); }
    void Update() override;

private:
    void Dispatch(const Message& message);

    std::unordered_map<MessageBusType, std::vector<MessageHandler>> listeners;
    std::deque<Message> normalMSGs;
    double lastBreakTime = 0.0; // seconds; double so that the budget holds after days of uptime
    bool isInit = false;
};

} // namespace Nuvari::Utils
