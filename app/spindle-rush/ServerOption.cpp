#include "app/spindle-rush/ServerOption.h"

#include "songs/SongServer.h"

bool ServerOption::TryParse(const std::vector<std::string>& args, std::size_t& i, ServerOption& option,
                            std::string& error)
{
    if (args[i] != SongServer::COMMAND_LINE_OPTION) return false;
    if (i + 1 >= args.size() || args[i + 1].empty())
    {
        error = args[i] + " needs an address";
        return true;
    }
    const std::string& address = args[++i];
    // Checked here, so a mistyped address stops the game at once instead of failing every download.
    if (SongServer::IsUsableAddress(address))
        option.server = address;
    else
        error = "--server needs an http://, https:// or file:// address, not \"" + address + "\"";
    return true;
}

const char* ServerOption::Usage()
{
    return "  --server URL      song server to download songs from (default: the songs shipped with the game;\n"
           "                    see spindle-song-server)\n";
}

void ServerOption::Apply() const
{
    if (!server.empty()) SongServer::Set(server);
}
