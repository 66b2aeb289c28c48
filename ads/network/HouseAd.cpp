/*
 * Builds five background advertisements from lowercase names: "forest" gives the title "Forest
 * background" and the sprite "ui/bg_forest".
 */
#include "ads/network/HouseAd.h"

std::vector<HouseAd> HouseAd::Backgrounds()
{
    std::vector<HouseAd> ads;
    for (const char* name : {"forest", "beach", "sunset", "night", "winter"})
    {
        std::string title = name;
        // Plain ASCII arithmetic, 'f' to 'F', so a new name must start with a lowercase letter.
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
        ads.push_back({title + " background", "A new backdrop for your runs", std::string("ui/bg_") + name,
                       std::string("ui/bg_") + name, "Have a look"});
    }
    return ads;
}
