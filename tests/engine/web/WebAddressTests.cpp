/*
 * Checks that an address is sorted by the scheme it starts with, whatever the letter case, and
 * that the two yes-or-no questions agree with that sorting.
 */
#include "engine/web/WebAddress.h"

#include <gtest/gtest.h>

using engine::AddressScheme;

TEST(WebAddress, SchemesAreToldApartWithoutRegardToCase)
{
    struct Case
    {
        const char* url;
        AddressScheme scheme;
    };
    // The near misses show that the whole prefix counts: one slash short, one letter too many, a
    // host and port without a scheme, or a leading space all give Other.
    const Case cases[] = {
        {"http://songs.test/a.mp3", AddressScheme::Http}, {"HTTP://songs.test/a.mp3", AddressScheme::Http},
        {"https://songs.test", AddressScheme::Https},     {"HttpS://songs.test", AddressScheme::Https},
        {"file:///srv/songs", AddressScheme::File},       {"FILE:///srv/songs", AddressScheme::File},
        {"ftp://songs.test", AddressScheme::Other},       {"http:/songs.test", AddressScheme::Other},
        {"httpx://songs.test", AddressScheme::Other},     {"songs.test:8765", AddressScheme::Other},
        {" http://songs.test", AddressScheme::Other},     {"", AddressScheme::Other},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::SchemeOf(c.url), c.scheme);
        // A file address separates the two questions: it is supported but not on the network.
        EXPECT_EQ(engine::IsSupportedAddress(c.url), c.scheme != AddressScheme::Other);
        EXPECT_EQ(engine::IsNetworkAddress(c.url), c.scheme == AddressScheme::Http || c.scheme == AddressScheme::Https);
    }
}
