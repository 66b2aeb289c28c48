/*
 * Sorts addresses by their leading scheme, with SchemeOf as the one place that compares text and
 * the two yes-or-no questions built on its answer.
 */
#include "engine/web/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace engine
{
namespace
{
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test comes first because std::equal reads prefix.size() characters of text without
    // checking where it ends.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower takes no negative values except EOF, hence the casts for bytes above
               // 0x7f.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}
} // namespace

AddressScheme SchemeOf(std::string_view url)
{
    if (StartsWithNoCase(url, "http://")) return AddressScheme::Http;
    if (StartsWithNoCase(url, "https://")) return AddressScheme::Https;
    if (StartsWithNoCase(url, "file://")) return AddressScheme::File;
    return AddressScheme::Other;
}

bool IsSupportedAddress(std::string_view url)
{
    return SchemeOf(url) != AddressScheme::Other;
}

bool IsNetworkAddress(std::string_view url)
{
    const AddressScheme scheme = SchemeOf(url);
    return scheme == AddressScheme::Http || scheme == AddressScheme::Https;
}

} // namespace engine
