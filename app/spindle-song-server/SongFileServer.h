#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace httplib
{
class Server;
}

/// A static HTTP file server for a songs folder: answers GET and HEAD with the files under its root and
/// nothing else. Each request is reported through the log callback, from the server's threads.
class SongFileServer
{
public:
    using Log = std::function<void(const std::string& line)>;

    /// Connection requests the kernel holds while every thread is busy; past them a client waits a second.
    static constexpr int LISTEN_BACKLOG = 512;
    /// Requests one kept-alive connection may make before the server closes it.
    static constexpr int KEEP_ALIVE_REQUESTS = 1000;
    /// Threads answering connections; a kept-alive connection holds one until it closes.
    static constexpr int WORKER_THREADS = 128;

    SongFileServer(std::filesystem::path root, Log log);
    ~SongFileServer();
    SongFileServer(const SongFileServer&) = delete;
    SongFileServer& operator=(const SongFileServer&) = delete;

    /// Binds host:port (port 0: any free one) and listens, holding up to LISTEN_BACKLOG connection requests
    /// until Listen answers them. An error saying why when it cannot.
    engine::Result<void> Bind(const std::string& host, int port);
    int Port() const { return m_port; }
    /// Answers requests until Stop; returns false when the server failed.
    bool Listen();
    /// Ends Listen; safe from another thread.
    void Stop();

    /// The file a request path names under root, or none when it is not a plain path to a regular file
    /// inside root (after following links).
    static std::optional<std::filesystem::path> FileOf(const std::filesystem::path& root, std::string_view path);

private:
    void WidenListenQueue();

    std::filesystem::path m_root;
    Log m_log;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    int m_socket = -1; // the listening socket, owned by httplib
};
