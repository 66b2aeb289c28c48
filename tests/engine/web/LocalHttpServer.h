#pragma once

#include <condition_variable>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

/// An HTTP server on 127.0.0.1 and an ephemeral port, serving the routes a test adds, on its own thread.
/// Handlers that must hold a response back wait on Gate, which opens when the test says so or when the
/// server goes away.
class LocalHttpServer
{
public:
    class Gate
    {
    public:
        void Open()
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
            m_changed.notify_all();
        }
        /// Marks that a handler reached the gate, then waits for it to open.
        void Wait()
        {
            std::unique_lock lock(m_mutex);
            m_reached = true;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_open; });
        }
        /// Waits (at most timeout) until a handler reached the gate.
        bool WaitReached(std::chrono::milliseconds timeout)
        {
            std::unique_lock lock(m_mutex);
            return m_changed.wait_for(lock, timeout, [&] { return m_reached; });
        }

    private:
        std::mutex m_mutex;
        std::condition_variable m_changed;
        bool m_open = false;
        bool m_reached = false;
    };

    /// A plain HTTP server, or the given one (an httplib::SSLServer for HTTPS).
    explicit LocalHttpServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_server(std::move(server))
    {
        // One request per connection: a kept-alive connection would hold up stop() for seconds.
        m_server->set_keep_alive_max_count(1);
        m_port = m_server->bind_to_any_port("127.0.0.1");
    }
    ~LocalHttpServer()
    {
        m_gate.Open();
        m_server->stop();
        if (m_thread.joinable()) m_thread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return *m_server; }
    /// Starts answering; add the routes first.
    void Start()
    {
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
    }
    std::string Url(const std::string& path) const
    {
        return std::string(dynamic_cast<httplib::SSLServer*>(m_server.get()) ? "https" : "http") +
               "://127.0.0.1:" + std::to_string(m_port) + path;
    }
    Gate& HoldBack() { return m_gate; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    Gate m_gate;
    std::thread m_thread;
};
