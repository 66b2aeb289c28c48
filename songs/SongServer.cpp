/*
 * Decides which base address song files come from and makes catalogue addresses absolute. Address
 * prefers the address set for this run, then a usable stored setting, then the shipped folder; it
 * looks again on each call, so a change through Set takes effect at once. Resolve joins a relative
 * address to that base only after EscapeOf has found no reason against it.
 */
#include "songs/SongServer.h"

#include "engine/storage/AssetFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "songs/SongsProcessState.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// Empty while no address is set for this run. It is held in the module's state and not in the
// settings store, so it does not outlast the process.
std::optional<std::string>& RunAddress()
{
    static std::optional<std::string>& address = songs::ModuleState().Hold<std::optional<std::string>>();
    return address;
}

std::string PercentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        // Both digits must lie inside the text and be hexadecimal, or stoi could throw: "%2e"
        // becomes ".", while "%4" at the end and "%zz" are copied as they stand.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) && hex(text[i + 2]))
        {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        }
        else
            out += text[i];
    }
    return out;
}

std::string WithoutTrailingSlash(std::string address)
{
    while (address.size() > 1 && address.back() == '/' && !address.ends_with("://")) address.pop_back();
    return address;
}
} // namespace

std::string SongServer::Address()
{
    if (RunAddress()) return *RunAddress();
    const std::string setting = engine::PlayerPrefs::GetString(SETTING_KEY);
    // A stored value that is not usable is passed over without an error, and the shipped songs are
    // used.
    if (SongServer::IsUsableAddress(setting)) return WithoutTrailingSlash(setting);
    return DefaultAddress();
}

engine::Result<void> SongServer::Set(const std::string& address)
{
    if (address.empty())
    {
        RunAddress().reset();
        return engine::Ok();
    }
    // A refused address leaves the one in use unchanged.
    if (!SongServer::IsUsableAddress(address))
        return engine::Fail("the song server \"" + address + "\" is not an http://, https:// or file:// address");
    RunAddress() = WithoutTrailingSlash(address);
    return engine::Ok();
}

bool SongServer::IsUsableAddress(const std::string& address)
{
    return engine::IsSupportedAddress(address);
}

std::string SongServer::DefaultAddress()
{
    return engine::WebRequest::FileUrl(AssetsFolder() + "/songs");
}

std::string SongServer::Resolve(const std::string& address)
{
    if (address.empty() || SongServer::IsUsableAddress(address)) return address;
    std::string_view relative = address;
    while (relative.starts_with('/')) relative.remove_prefix(1);
    // The check runs on the address without its leading slashes, the same text that is joined
    // below, so "/a/b" and "a/b" give the same result.
    if (const std::string reason = EscapeOf(relative); !reason.empty())
    {
        PlatformLog::Error("Refused the song address \"" + address + "\": " + reason);
        return {};
    }
    return Address() + "/" + std::string(relative);
}

std::string SongServer::EscapeOf(std::string_view relative)
{
    // The server and curl's file:// reader both decode %xx, so a ".." may come encoded; a query or fragment
    // ends the path and is left to the server.
    const std::string path = PercentDecoded(relative.substr(0, relative.find_first_of("?#")));
    // "%00" decodes to this byte; a reader of C strings would stop there and see a shorter path
    // than the one checked.
    if (path.find('\0') != std::string::npos) return "it contains a NUL byte";
    std::size_t start = 0;
    // Compares whole segments, with a backslash as a separator too: "a/../b" is refused, "a..b/c"
    // passes. After the last segment start is one past the size, which ends the loop.
    while (start <= path.size())
    {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return "it leaves the song server's folder through \"..\"";
        start = end + 1;
    }
    return {};
}

std::string SongServer::AssetsFolder()
{
    return engine::AssetFolder::Get();
}

std::string SongServer::CataloguePath()
{
    return AssetsFolder() + "/songs/catalogue.json";
}
