/*
 * Makes one advertisement per listed background, using the same sprite as picture and backdrop.
 */
#include "ads/network/HouseAd.h"

#include "foundation/Backgrounds.h"

std::vector<HouseAd> HouseAd::Backgrounds()
{
    std::vector<HouseAd> ads;
    for (const Backgrounds::Entry& entry : Backgrounds::LIST)
    {
        const std::string picture = "ui/bg_" + std::string(entry.name);
        std::string title(entry.name);
        // Expects a lower-case ASCII first letter: "beach" becomes "Beach".
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
        ads.push_back({title + " background", "A new backdrop for your runs", picture, picture, "Have a look"});
    }
    return ads;
}
