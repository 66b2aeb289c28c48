#pragma once

#include <string_view>

namespace engine
{

/// The schemes a web request fetches; Other for any other address.
enum class AddressScheme
{
    Other,
    Http,
    Https,
    File,
};

/// The scheme url starts with ("scheme://"), told apart without regard to case as schemes are:
/// "HTTPS://host/" is an https address.
AddressScheme SchemeOf(std::string_view url);

/// Whether a web request fetches url: an "http://", "https://" or "file://" address, in any case. Every
/// module that takes an address from outside (the song server, the start-up settings, the analytics
/// collector) asks this, so an address one accepts is not refused by another.
bool IsSupportedAddress(std::string_view url);

/// Whether url goes over the network: an "http://" or "https://" address, in any case.
bool IsNetworkAddress(std::string_view url);

} // namespace engine
