#include "songs/SongServer.h"

#include "engine/storage/AssetFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/web/WebRequest.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

std::optional<std::string>& RunAddress()
{
    static std::optional<std::string> address;
    return address;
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
    if (SongServer::IsUsableAddress(setting)) return WithoutTrailingSlash(setting);
    return DefaultAddress();
}

bool SongServer::Set(const std::string& address, std::string* error)
{
    if (address.empty())
    {
        RunAddress().reset();
        return true;
    }
    if (!SongServer::IsUsableAddress(address))
    {
        if (error) *error = "the song server \"" + address + "\" is not an http://, https:// or file:// address";
        return false;
    }
    RunAddress() = WithoutTrailingSlash(address);
    return true;
}

bool SongServer::IsUsableAddress(const std::string& address)
{
    return address.starts_with("http://") || address.starts_with("https://") || address.starts_with("file://");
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
    return Address() + "/" + std::string(relative);
}

std::string SongServer::AssetsFolder()
{
    return engine::AssetFolder::Get();
}

std::string SongServer::CataloguePath()
{
    return AssetsFolder() + "/songs/catalogue.json";
}
