/*
 * Handles the song server option in two steps: parsing checks the address and stores it, and a
 * later Apply hands it to SongServer.
 */
#include "app/spindle-rush/ServerOption.h"

#include "engine/web/WebRequest.h"
#include "songs/SongServer.h"

void ServerOption::Register(engine::cli::ArgParser& parser, ServerOption& option)
{
    // The handler holds a reference to option, which must therefore outlive the parsing.
    parser.Value(SongServer::COMMAND_LINE_OPTION, [&option](const std::string& address) -> engine::Result<void> {
        // Checked here, so a mistyped address stops the game at once instead of failing every download.
        if (!SongServer::IsUsableAddress(address))
            return engine::Fail("--server needs an http://, https:// or file:// address, not \"" + address + "\"");
        if (const auto usable = engine::WebRequest::CheckAddress(address); !usable)
            return engine::Fail("--server \"" + address + "\": ", usable);
        // Reached only after both checks pass, so a refused address leaves the earlier value.
        option.server = address;
        return engine::Ok();
    });
}

const char* ServerOption::Usage()
{
    return "  --server URL      song server to download songs from (default: the songs shipped with the game;\n"
           "                    see spindle-song-server)\n";
}

engine::Result<void> ServerOption::Apply() const
{
    // An empty server means the option was not given, and SongServer is left untouched.
    return server.empty() ? engine::Ok() : SongServer::Set(server);
}
