#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk
{

/// A value as the local analytics layers write it: JSON integer, number, boolean or text.
using LineValue = std::variant<std::int64_t, double, bool, std::string>;
/// Parameters in the order they were sent.
using LineParams = std::vector<std::pair<std::string, LineValue>>;

/// The three analytics sinks, each with its log in the data folder.
enum class Sink
{
    Engine,      // "E": analytics/engine.jsonl
    Sdk,         // "F": analytics/sdk.jsonl
    Attribution, // "A": analytics/attribution.jsonl
};

/// The local analytics logs: one JSON object per line, appended with a single write each, so a line is
/// whole even when the process is killed. A write that fails part way (a full disk) is taken back, and a log
/// found not ending in a newline is cut back to its last whole line before the next line goes on. A log beyond the size
/// limit is moved to "<name>.1" (replacing the one before) and started afresh. Lines go to the data folder of the
/// moment. Any thread.
class AnalyticsLog
{
public:
    static constexpr const char* FOLDER = "analytics";
    static constexpr long long DEFAULT_ROTATE_BYTES = 2LL * 1024 * 1024;

    using Observer = std::function<void(Sink sink, const std::string& line)>;

    static const char* SinkLetter(Sink sink);
    static const char* FileName(Sink sink);
    /// `<data folder>/analytics/<file>`.
    static std::string PathOf(Sink sink);

    /// `{"time":…,"sink":…,"name":…,"params":{…}}`; false when the log cannot be written (logged once).
    static bool WriteEvent(Sink sink, const std::string& name, const LineParams& params);
    /// `{"time":…,"sink":"F","property":…,"value":…}` in the analytics SDK's log.
    static bool WriteProperty(const std::string& property, const std::string& value);

    static void SetRotateBytes(long long bytes);
    /// Sees every line written (the collector posts them); empty removes it. Runs under the log's lock.
    static void SetObserver(Observer observer);

    /// The present UTC time as "2026-12-25T08:04:02.123Z".
    static std::string UtcNow();
};

} // namespace sdk
