#pragma once

#include <cstddef>
#include <string>
#include <vector>

/// `--server URL`: where the game downloads its songs from for this run.
struct ServerOption
{
    std::string server;

    /// Takes args[i] and its value when it is --server; false when it is not. On a bad value, sets
    /// `error` and returns true.
    static bool TryParse(const std::vector<std::string>& args, std::size_t& i, ServerOption& option,
                         std::string& error);
    static const char* Usage();
    /// Makes the address the song server of this run (nothing without one).
    void Apply() const;
};
