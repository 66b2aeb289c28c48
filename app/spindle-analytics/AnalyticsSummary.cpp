/*
 * Adds up the log files of all three sinks into one summary and prints it as text. Read visits two
 * files for each sink, and ReadFile parses them line by line as JSON, counting events per name and
 * sink and overwriting user properties as it goes. Since later lines win, the order in which the
 * files are read decides which property value remains.
 */
#include "app/spindle-analytics/AnalyticsSummary.h"

#include "services/sdk/AnalyticsLog.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{
using sdk::AnalyticsLog;
using sdk::Sink;

// Returns a reference so that the caller can increment the counter in place. Attribution leaves
// the switch and shares the final return, which gives every path a result.
int& CountOf(AnalyticsSummary::Counts& counts, Sink sink)
{
    switch (sink)
    {
    case Sink::Engine: return counts.engine;
    case Sink::Sdk: return counts.sdk;
    case Sink::Attribution: break;
    }
    return counts.attribution;
}

void ReadFile(const std::string& path, Sink sink, AnalyticsSummary& summary)
{
    // A file that does not exist ends the loop at once and adds nothing, so a sink without logs is
    // no error.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
    {
        if (line.empty()) continue;
        // The last argument turns exceptions off: a line cut off halfway comes back as discarded
        // and is counted, and reading goes on.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object())
        {
            ++summary.unreadable;
            continue;
        }
        const auto name = json.find("name");
        const auto property = json.find("property");
        // A line with a string "name" is an event even if it also has a "property". The map
        // creates zeroed counts the first time a name appears.
        if (name != json.end() && name->is_string())
            ++CountOf(summary.events[name->get<std::string>()], sink);
        else if (property != json.end() && property->is_string() && json.contains("value") && json["value"].is_string())
            summary.properties[property->get<std::string>()] = json["value"].get<std::string>();
        else
            ++summary.unreadable;
    }
}
} // namespace

AnalyticsSummary AnalyticsSummary::Read(const std::string& dataFolder)
{
    AnalyticsSummary summary;
    for (const Sink sink : {Sink::Engine, Sink::Sdk, Sink::Attribution})
    {
        const std::string path = dataFolder + "/" + AnalyticsLog::FOLDER + "/" + AnalyticsLog::FileName(sink);
        // The rotated file comes first so that a property in the current file replaces its older
        // value.
        ReadFile(path + ".1", sink, summary);
        ReadFile(path, sink, summary);
    }
    return summary;
}

std::string AnalyticsSummary::Text() const
{
    std::ostringstream out;
    if (events.empty())
    {
        out << "No analytics events yet.\n";
    }
    else
    {
        // 5 is the length of the heading "event". Starting lower would let the padding in row wrap
        // below zero when the names are all shorter.
        std::size_t width = 5;
        for (const auto& [name, counts] : events) width = std::max(width, name.size());
        auto row = [&](const std::string& name, const std::string& e, const std::string& f, const std::string& a) {
            out << "  " << name << std::string(width - name.size() + 2, ' ');
            // Right-aligns each cell in 8 columns, so "42" gets 6 spaces. The min stops the
            // unsigned subtraction from wrapping on a longer cell.
            for (const std::string* cell : {&e, &f, &a})
                out << std::string(8 - std::min<std::size_t>(8, cell->size()), ' ') << *cell;
            out << "\n";
        };
        out << "Events (E engine service, F analytics SDK, A attribution SDK):\n";
        row("event", "E", "F", "A");
        for (const auto& [name, counts] : events)
            row(name, std::to_string(counts.engine), std::to_string(counts.sdk), std::to_string(counts.attribution));
    }
    if (properties.empty())
    {
        out << "No user properties yet.\n";
    }
    else
    {
        out << "User properties:\n";
        for (const auto& [name, value] : properties) out << "  " << name << " = " << value << "\n";
    }
    if (unreadable > 0) out << unreadable << " lines could not be read.\n";
    return out.str();
}
