#pragma once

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

    SongFileServer(std::filesystem::path root, Log log);
    ~SongFileServer();
    SongFileServer(const SongFileServer&) = delete;
    SongFileServer& operator=(const SongFileServer&) = delete;

    /// Binds host:port (port 0: any free one). False, with the reason in error, when it cannot.
    bool Bind(const std::string& host, int port, std::string& error);
    int Port() const { return m_port; }
    /// Answers requests until Stop; returns false when the server failed.
    bool Listen();
    /// Ends Listen; safe from another thread.
    void Stop();

    /// The file a request path names under root, or none when it is not a plain path to a regular file
    /// inside root (after following links).
    static std::optional<std::filesystem::path> FileOf(const std::filesystem::path& root, std::string_view path);

private:
    std::filesystem::path m_root;
    Log m_log;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
};
