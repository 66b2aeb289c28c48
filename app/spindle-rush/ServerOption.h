#pragma once

#include "engine/cli/ArgParser.h"

#include <string>

/// `--server URL`: where the game downloads its songs from for this run.
struct ServerOption
{
    std::string server;

    /// Adds --server to the parser, read into `option`.
    static void Register(engine::cli::ArgParser& parser, ServerOption& option);
    static const char* Usage();
    /// Makes the address the song server of this run (nothing without one); an error for an address that
    /// cannot be one.
    engine::Result<void> Apply() const;
};
