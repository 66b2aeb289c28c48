#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>

/// Where song files are downloaded from. The catalogue's addresses are relative to this address. It is
/// the setting "SongServer" of the settings store when set, else the songs that ship with the game as a
/// "file://" address, so a first start works offline through the same download path; `--server URL`
/// replaces it for one run. Main thread.
class SongServer
{
public:
    static constexpr const char* SETTING_KEY = "SongServer";
    static constexpr const char* COMMAND_LINE_OPTION = "--server";

    /// The address in use, without a trailing "/".
    static std::string Address();
    /// Uses address for this run (an empty one goes back to the setting or the default); an error for an
    /// address that is not "http://", "https://" or "file://".
    static engine::Result<void> Set(const std::string& address);
    /// Whether address can be a song server: an "http://", "https://" or "file://" address.
    static bool IsUsableAddress(const std::string& address);
    /// The "file://" address of the shipped songs.
    static std::string DefaultAddress();

    /// An address of the catalogue made absolute: one with a scheme stays as it is, any other is taken
    /// relative to Address(). A relative address that would leave the server's folder ("..", also
    /// percent-encoded) is refused: empty, and logged.
    static std::string Resolve(const std::string& address);
    /// Why a relative address leaves the folder it is taken in, or empty when it stays inside.
    static std::string EscapeOf(std::string_view relative);

    /// The shipped assets folder (`engine::AssetFolder`).
    static std::string AssetsFolder();
    /// The shipped catalogue: AssetsFolder() + "/songs/catalogue.json".
    static std::string CataloguePath();
};
