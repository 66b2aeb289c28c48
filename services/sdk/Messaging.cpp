#include "services/sdk/Messaging.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileRead.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/PlatformLog.h"
#include "services/ServicesProcessState.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

namespace sdk
{
namespace
{
namespace fs = std::filesystem;

// Either callback may be empty and is then skipped. The owner pointer is just compared here, never
// followed.
struct Listener
{
    const void* owner;
    Messaging::MessageListener onMessage;
    Messaging::TokenListener onToken;
};

/// Looks at the inbox every POLL_SECONDS of frame time while someone listens.
class InboxWatcher final : public engine::IEngineSystem
{
public:
    void OnFrame(float, float unscaledDeltaTime) override
    {
        m_waited += unscaledDeltaTime;
        if (m_waited < Messaging::POLL_SECONDS) return;
        // Time beyond the limit is dropped, not carried over: with frames of 0.2 s the poll comes
        // at 0.6 s and counting starts again from 0.
        m_waited = 0.0f;
        Messaging::PollInbox();
    }

private:
    float m_waited = 0.0f;
};

struct MessagingState
{
    bool tokenRegistration = false;
    bool tokenDelivered = false;
    std::mutex topicsLock; // the SDK's start subscribes from its worker thread
    std::set<std::string> topics;
    std::vector<Listener> listeners;
    std::set<std::string> stuck; // inbox files dealt with that could not be moved away
    InboxWatcher watcher;
};

MessagingState& State()
{
    static MessagingState& state = services::ModuleState().Hold<MessagingState>();
    // Before the state goes back, the frame loop lets go of its watcher.
    static const bool unregisters =
        (services::ModuleState().OnReset([] { engine::EngineSystems::Unregister(&state.watcher); }), true);
    (void)unregisters;
    return state;
}

std::string Token()
{
    std::string token = engine::PlayerPrefs::GetString(Messaging::TOKEN_KEY);
    if (!token.empty()) return token;
    std::random_device random;
    std::ostringstream text;
    for (int i = 0; i < 4; ++i) text << std::hex << random();
    token = text.str();
    // A token that is not stored is only made again at the next start.
    if (auto stored = engine::PlayerPrefs::SetString(Messaging::TOKEN_KEY, token); !stored)
        PlatformLog::Warning("The messaging token was not stored: " + stored.ErrorText());
    return token;
}

// Strings come out bare and other kinds as their JSON text, so 5 and "5" both give 5.
std::string Text(const nlohmann::ordered_json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<FirebaseMessage> ParseMessage(const std::string& text)
{
    // The last argument turns exceptions off, so broken text gives a discarded value. The ordered
    // kind keeps the keys of "data" in file order.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    FirebaseMessage message;
    if (const auto it = json.find("notification"); it != json.end() && it->is_object())
        message.notification = FirebaseNotification{Text(it->value("title", "")), Text(it->value("body", ""))};
    if (const auto it = json.find("from"); it != json.end()) message.from = Text(*it);
    if (const auto it = json.find("link"); it != json.end()) message.link = Text(*it);
    if (const auto it = json.find("data"); it != json.end() && it->is_object())
        for (const auto& [key, value] : it->items()) message.data.emplace_back(key, Text(value));
    return message;
}

/// Moves file into folder under its own name, or with "-N" before the extension when that is taken; the
/// error when it cannot.
engine::Result<void> MoveInto(const fs::path& file, const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return engine::Fail(ec.message());
    fs::path target = folder / file.filename();
    for (int n = 1; fs::exists(target, ec); ++n)
        target = folder / (file.stem().string() + "-" + std::to_string(n) + file.extension().string());
    fs::rename(file, target, ec);
    if (ec) return engine::Fail(ec.message());
    return engine::Ok();
}

/// The message files waiting, oldest name first: plain files (not links) ending ".json".
std::vector<fs::path> Waiting(const fs::path& inbox)
{
    std::vector<fs::path> files;
    std::error_code ec;
    // The walk does not go into subfolders, so files in done and bad are not found again. A
    // missing inbox sets ec and gives an empty list.
    for (fs::directory_iterator it(inbox, ec), end; !ec && it != end; it.increment(ec))
        if (it->symlink_status(ec).type() == fs::file_type::regular && it->path().extension() == ".json")
            files.push_back(it->path());
    // Names are compared as text, not as numbers or by file time: 10.json comes before 9.json.
    std::sort(files.begin(), files.end());
    return files;
}

void Deliver(const FirebaseMessage& message)
{
    // A copy: a listener may remove itself.
    const std::vector<Listener> listeners = State().listeners;
    for (const Listener& listener : listeners)
        if (listener.onMessage) listener.onMessage(message);
}

// Runs at each poll, so registration may be switched on before or after the first listener comes.
void DeliverToken()
{
    MessagingState& state = State();
    if (!state.tokenRegistration || state.tokenDelivered || state.listeners.empty()) return;
    // Set before the callbacks run, so a listener that polls from its callback does not cause a
    // second delivery.
    state.tokenDelivered = true;
    const std::string token = Token();
    const std::vector<Listener> listeners = state.listeners;
    for (const Listener& listener : listeners)
        if (listener.onToken) listener.onToken(token);
}
} // namespace

void Messaging::SetTokenRegistrationOnInitEnabled(bool enabled)
{
    State().tokenRegistration = enabled;
}

void Messaging::Subscribe(const std::string& topic)
{
    std::lock_guard guard(State().topicsLock);
    State().topics.insert(topic);
}

bool Messaging::IsSubscribed(const std::string& topic)
{
    std::lock_guard guard(State().topicsLock);
    return State().topics.count(topic) > 0;
}

void Messaging::AddListeners(const void* owner, MessageListener onMessage, TokenListener onToken)
{
    MessagingState& state = State();
    state.listeners.push_back({owner, std::move(onMessage), std::move(onToken)});
    engine::EngineSystems::Register(&state.watcher);
}

void Messaging::RemoveListeners(const void* owner)
{
    MessagingState& state = State();
    std::erase_if(state.listeners, [owner](const Listener& l) { return l.owner == owner; });
    if (state.listeners.empty()) engine::EngineSystems::Unregister(&state.watcher);
}

void Messaging::PollInbox()
{
    DeliverToken();
    if (State().listeners.empty()) return;
    const fs::path inbox = fs::path(engine::DataFolder::Get()) / INBOX;
    for (const fs::path& file : Waiting(inbox))
    {
        // A file that could not be moved stays where it is: it was dealt with once this session.
        if (State().stuck.count(file.string()) > 0) continue;
        const engine::Result<std::string> text = engine::ReadFileWithin(file.string(), MAX_MESSAGE_BYTES);
        const std::optional<FirebaseMessage> message = text ? ParseMessage(*text) : std::nullopt;
        const std::string name = file.filename().string();
        if (!message)
        {
            const std::string why = text ? "is not a JSON message" : "cannot be read (" + text.ErrorText() + ")";
            const engine::Result<void> moved = MoveInto(file, inbox / "bad");
            if (moved)
                PlatformLog::Warning("Push message " + name + " " + why + "; moved to inbox/bad");
            else
            {
                State().stuck.insert(file.string());
                PlatformLog::Warning("Push message " + name + " " + why +
                                     "; it cannot be moved to inbox/bad either: " + moved.ErrorText());
            }
            continue;
        }
        // Moved before it is delivered, so a message is never delivered twice; one that cannot be moved is
        // delivered once this session.
        if (const engine::Result<void> moved = MoveInto(file, inbox / "done"); !moved)
        {
            State().stuck.insert(file.string());
            PlatformLog::Error("Push message " + name + " cannot be moved to inbox/done (" + moved.ErrorText() +
                               "); delivered once now, and again at the next start");
        }
        Deliver(*message);
    }
}

} // namespace sdk
