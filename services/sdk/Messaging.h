#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk
{

struct FirebaseNotification
{
    std::string title;
    std::string body;
};

/// A push message: `{"notification": {"title": …, "body": …}, "from": …, "link": …, "data": {…}}`, every
/// part optional.
struct FirebaseMessage
{
    std::optional<FirebaseNotification> notification;
    std::string from;
    std::string link;
    std::vector<std::pair<std::string, std::string>> data;
};

/// Push messaging, kept locally: a message is a JSON file dropped into `<data folder>/inbox/` (name ending
/// ".json"; write it under another name and rename it, so it is never read half-written). While someone
/// listens, the inbox is looked at twice a second of frames; each message is moved to `inbox/done/`, then
/// delivered, so it is delivered once; one that cannot be moved is delivered once a session with one log
/// line. A file that is not a message, or is bigger than MAX_MESSAGE_BYTES, goes to `inbox/bad/` with one
/// log line. The registration
/// token is made once per data folder and kept in the settings store; it is delivered when the first
/// listener comes, if token registration is on. Main thread, except Subscribe and IsSubscribed (any thread).
class Messaging
{
public:
    using MessageListener = std::function<void(const FirebaseMessage& message)>;
    using TokenListener = std::function<void(const std::string& token)>;

    static constexpr const char* INBOX = "inbox";
    static constexpr float POLL_SECONDS = 0.5f;
    /// A bigger file is no message.
    static constexpr std::size_t MAX_MESSAGE_BYTES = 256 * 1024;
    static constexpr const char* TOKEN_KEY = "sdk.messaging.token";

    static void SetTokenRegistrationOnInitEnabled(bool enabled);
    static void Subscribe(const std::string& topic);
    static bool IsSubscribed(const std::string& topic);

    /// Listeners are told apart by owner; Remove takes away both of an owner's.
    static void AddListeners(const void* owner, MessageListener onMessage, TokenListener onToken);
    static void RemoveListeners(const void* owner);

    /// Looks at the inbox now (the frame step does it by itself).
    static void PollInbox();
};

} // namespace sdk
