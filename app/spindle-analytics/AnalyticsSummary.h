#pragma once

#include <map>
#include <string>

/// What the local analytics logs of one data folder hold: events per name and sink, and the last value
/// of every user property. Rotated logs (".1") count too, the older lines first.
struct AnalyticsSummary
{
    struct Counts
    {
        int engine = 0;      // E
        int sdk = 0;         // F
        int attribution = 0; // A
    };
    std::map<std::string, Counts> events;
    std::map<std::string, std::string> properties;
    /// Lines that are not JSON objects of the logs' shape.
    int unreadable = 0;

    static AnalyticsSummary Read(const std::string& dataFolder);
    /// The summary as a table for people.
    std::string Text() const;
};
