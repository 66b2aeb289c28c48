#include "services/sdk/AnalyticsLog.h"

#include "engine/storage/DataFolder.h"
#include "engine/time/TimeText.h"
#include "foundation/PlatformLog.h"
#include "services/ServicesProcessState.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace sdk
{
namespace
{
struct LogState
{
    std::mutex lock;
    long long rotateBytes = AnalyticsLog::DEFAULT_ROTATE_BYTES;
    AnalyticsLog::Observer observer;
    std::set<std::string> reportedFailures; // paths whose failure was logged already
};

LogState& State()
{
    static LogState& state = services::ModuleState().Hold<LogState>();
    return state;
}

nlohmann::ordered_json ToJson(const LineValue& value)
{
    // The visitor gets the type actually held, so a bool is written as true or false and an
    // integer without a decimal point.
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size())
    {
        // write() may take only part of the text: if 60 of 100 bytes go out, the next call starts
        // at byte 60. A call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int OpenForAppend(const std::string& path)
{
    // Read access too: the end of the log is looked at before a line goes after it.
    return ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

/// The size of the log once a torn last line (a kill or a full disk in the middle of a write) is cut off, so
/// the next line does not glue onto it; the size as it is when the end cannot be read.
off_t CutToLastWholeLine(int fd, off_t size)
{
    char last = '\n';
    if (size == 0 || (::pread(fd, &last, 1, size - 1) == 1 && last == '\n')) return size;
    char buffer[4096];
    for (off_t end = size; end > 0;)
    {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t n = ::pread(fd, buffer, static_cast<std::size_t>(end - start), start);
        if (n != end - start) return size;
        for (ssize_t i = n - 1; i >= 0; --i)
        {
            if (buffer[i] != '\n') continue;
            return ::ftruncate(fd, start + i + 1) == 0 ? start + i + 1 : size;
        }
        end = start;
    }
    return ::ftruncate(fd, 0) == 0 ? 0 : size;
}

/// Appends line (with its newline) to the log of sink, rotating first when it would pass the limit.
bool Append(LogState& state, Sink sink, const std::string& line)
{
    const std::string path = AnalyticsLog::PathOf(sink);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    int fd = OpenForAppend(path);
    off_t size = -1; // where the line starts
    struct stat info
    {
    };
    if (fd >= 0 && ::fstat(fd, &info) == 0)
    {
        size = CutToLastWholeLine(fd, info.st_size);
        if (size > 0 && size + static_cast<long long>(line.size()) > state.rotateBytes)
        {
            ::close(fd);
            std::filesystem::rename(path, path + ".1", ec);
            fd = OpenForAppend(path);
            size = fd >= 0 && ::fstat(fd, &info) == 0 ? info.st_size : -1;
        }
    }
    // One write per line: a kill leaves the line written whole or not at all. A write that fails part way
    // (a full disk) is taken back, so the log still ends at its last whole line.
    const bool written = fd >= 0 && WriteAll(fd, line);
    const int error = errno;
    // (Should that fail too, the next line cuts the torn one off before it is written.)
    if (!written && fd >= 0 && size >= 0) static_cast<void>(::ftruncate(fd, size));
    if (fd >= 0) ::close(fd);
    if (!written)
    {
        if (state.reportedFailures.insert(path).second)
            PlatformLog::Error("Analytics log " + path + " cannot be written: " + std::strerror(error));
        return false;
    }
    state.reportedFailures.erase(path);
    if (state.observer) state.observer(sink, line);
    return true;
}

bool WriteLine(Sink sink, nlohmann::ordered_json object)
{
    // Invalid UTF-8 is replaced instead of throwing. Newlines inside texts are escaped, so the one
    // added here is the only one in the line.
    const std::string line = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    LogState& state = State();
    std::lock_guard guard(state.lock);
    return Append(state, sink, line);
}
} // namespace

const char* AnalyticsLog::SinkLetter(Sink sink)
{
    switch (sink)
    {
    case Sink::Engine: return "E";
    case Sink::Sdk: return "F";
    case Sink::Attribution: return "A";
    }
    return "?";
}

const char* AnalyticsLog::FileName(Sink sink)
{
    switch (sink)
    {
    case Sink::Engine: return "engine.jsonl";
    case Sink::Sdk: return "sdk.jsonl";
    case Sink::Attribution: return "attribution.jsonl";
    }
    return "unknown.jsonl";
}

std::string AnalyticsLog::PathOf(Sink sink)
{
    return engine::DataFolder::Get() + "/" + FOLDER + "/" + FileName(sink);
}

bool AnalyticsLog::WriteEvent(Sink sink, const std::string& name, const LineParams& params)
{
    nlohmann::ordered_json object;
    object["time"] = UtcNow();
    object["sink"] = SinkLetter(sink);
    object["name"] = name;
    // Created as an object up front, so an event without parameters gets {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A repeated key keeps its first position but takes the last value.
    for (const auto& [key, value] : params) values[key] = ToJson(value);
    object["params"] = std::move(values);
    return WriteLine(sink, std::move(object));
}

bool AnalyticsLog::WriteProperty(const std::string& property, const std::string& value)
{
    nlohmann::ordered_json object;
    object["time"] = UtcNow();
    object["sink"] = SinkLetter(Sink::Sdk);
    object["property"] = property;
    object["value"] = value;
    return WriteLine(Sink::Sdk, std::move(object));
}

void AnalyticsLog::SetRotateBytes(long long bytes)
{
    LogState& state = State();
    std::lock_guard guard(state.lock);
    // Zero or a negative size restores the default limit.
    state.rotateBytes = bytes > 0 ? bytes : DEFAULT_ROTATE_BYTES;
}

void AnalyticsLog::SetObserver(Observer observer)
{
    LogState& state = State();
    std::lock_guard guard(state.lock);
    state.observer = std::move(observer);
}

std::string AnalyticsLog::UtcNow()
{
    return engine::UtcText(engine::TimeForm::IsoMillis);
}

} // namespace sdk
