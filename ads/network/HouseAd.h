#pragma once

#include <functional>
#include <string>
#include <vector>

/// One of the game's own advertisements that the local network serves: a song or a background.
struct HouseAd
{
    std::string title;
    std::string line;
    /// Sprite names ("ui/bg_beach"): the picture in the middle and the page's backdrop.
    std::string picture;
    std::string backdrop;
    /// The text of the call-to-action button.
    std::string action = "Play now";
    /// Whether the player can try it now (a song they can play, a background they can use): such ones are
    /// served first. Missing: always.
    std::function<bool()> wanted;
    /// The click-through: takes the player to what the advertisement shows. Missing: nowhere.
    std::function<void()> open;

    /// The backgrounds of the game, served until the game hands over its songs as well.
    static std::vector<HouseAd> Backgrounds();
};
