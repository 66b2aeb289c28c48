#include "app/spindle-song-server/SongFileServer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <httplib.h>
#include <memory>
#include <sys/socket.h>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
// The comparison is case-sensitive, so "song.MP3" gets the general binary type.
const char* ContentType(const fs::path& file)
{
    const std::string extension = file.extension().string();
    if (extension == ".mp3") return "audio/mpeg";
    if (extension == ".json") return "application/json";
    if (extension == ".mid") return "audio/midi";
    return "application/octet-stream";
}

// Streams a file in pieces, so a large song is never read into memory whole.
void ServeFile(const fs::path& file, httplib::Response& res)
{
    // httplib calls the provider after this function has returned, so the stream is shared with
    // the lambda, which keeps it open until the response is done.
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    const std::size_t size = static_cast<std::size_t>(fs::file_size(file));
    res.set_content_provider(size, ContentType(file),
                             [in](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 char buffer[64 * 1024];
                                 in->seekg(static_cast<std::streamoff>(offset));
                                 // One call sends at most 64 KiB, and httplib calls again with a
                                 // later offset for the rest. A file of 150000 bytes goes out as
                                 // 65536, 65536 and 18928.
                                 const std::size_t want = std::min(length, sizeof buffer);
                                 in->read(buffer, static_cast<std::streamsize>(want));
                                 const std::streamsize got = in->gcount();
                                 // Nothing left to read although more was announced, for example
                                 // because the file shrank meanwhile; false ends the transfer.
                                 if (got <= 0) return false;
                                 return sink.write(buffer, static_cast<std::size_t>(got));
                             });
}
} // namespace

SongFileServer::SongFileServer(fs::path root, Log log)
    : m_root(fs::weakly_canonical(std::move(root))), m_log(std::move(log)),
      m_server(std::make_unique<httplib::Server>())
{
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        const std::optional<fs::path> file = FileOf(m_root, req.path);
        if (!file)
        {
            res.status = 404;
            res.set_content("Not found\n", "text/plain");
            return;
        }
        ServeFile(*file, res);
    };
    m_server->Get(".*", handler);
    // An idle kept-alive connection holds up a stop for this long.
    m_server->set_keep_alive_timeout(1);
    // A client fetching a catalogue keeps its connection for many songs instead of reconnecting every 5.
    m_server->set_keep_alive_max_count(KEEP_ALIVE_REQUESTS);
    // The headers and the body go out in separate writes: without this the body's first piece waits for
    // the client's delayed acknowledgement (about 40 ms) on every kept-alive request.
    m_server->set_tcp_nodelay(true);
    // Each kept-alive connection holds a thread while it lasts: enough of them that many clients at once
    // do not queue behind each other's idle connections (httplib's default is one per core). httplib takes
    // ownership of the queue.
    m_server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(WORKER_THREADS).release(); };
    // httplib's default SO_REUSEPORT would let a second server share the port silently; SO_REUSEADDR alone
    // still allows a quick restart. The socket is kept to widen its queue once it listens.
    m_server->set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_socket = sock;
    });
    m_server->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (m_log) m_log(req.remote_addr + " " + req.method + " " + req.path + " " + std::to_string(res.status));
    });
}

SongFileServer::~SongFileServer()
{
    Stop();
}

engine::Result<void> SongFileServer::Bind(const std::string& host, int port)
{
    errno = 0;
    if (port == 0)
        m_port = m_server->bind_to_any_port(host);
    else
        m_port = m_server->bind_to_port(host, port) ? port : -1;
    if (m_port > 0)
    {
        WidenListenQueue();
        return engine::Ok();
    }
    const int code = errno;
    return engine::Fail("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                        (code == EADDRINUSE ? std::string("the port is in use (choose another with --port N)")
                         : code != 0        ? std::string(std::strerror(code))
                                            : std::string("the address cannot be used")));
}

// httplib listens with a queue of 5 connection requests; past that the kernel drops them and the client
// retries only a second later. Listening again on the same socket only changes the queue's length.
void SongFileServer::WidenListenQueue()
{
    if (m_socket >= 0 && ::listen(m_socket, LISTEN_BACKLOG) != 0)
        if (m_log) m_log(std::string("cannot widen the listening queue: ") + std::strerror(errno));
}

bool SongFileServer::Listen()
{
    return m_server->listen_after_bind();
}

void SongFileServer::Stop()
{
    m_server->stop();
}

std::optional<fs::path> SongFileServer::FileOf(const fs::path& root, std::string_view path)
{
    // httplib has decoded the path already: what is left must be a plain relative path.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos) return std::nullopt;
    // Dropping the first slash makes the path relative to root. With "//x" the rest is still
    // absolute and would replace root in the join below, which the comparison at the end catches.
    const fs::path relative(path.substr(1));
    for (const fs::path& part : relative)
    {
        if (part == ".." || part == "." || part.string().starts_with('.')) return std::nullopt;
    }
    std::error_code ec;
    // Links are followed, so one that points out of the folder is refused too.
    const fs::path file = fs::weakly_canonical(root / relative, ec);
    if (ec || !fs::is_regular_file(file, ec)) return std::nullopt;
    // Compares whole path components: the file is inside when all of root's are matched. With root
    // /srv/songs, /srv/songs-old/a.mp3 is refused, though a plain text prefix test would accept
    // it.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end()) return std::nullopt;
    return file;
}
