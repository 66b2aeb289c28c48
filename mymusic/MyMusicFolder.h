#pragma once

#include "mymusic/MyMusicStore.h"

#include <string>
#include <vector>

namespace mymusic
{

/// The folder in the data folder whose audio files become songs of the player's own at start.
constexpr const char* MY_MUSIC_FOLDER = "my-music";

/// What a pick-up did: the songs added and, per refused file, its path and why.
struct FolderPickUp
{
    std::vector<ImportedSong> added;
    std::vector<std::pair<std::string, std::string>> refused;
};

/// Imports every audio file directly in `dataFolder`/my-music whose audio the store does not hold yet;
/// a missing folder adds nothing and leaves the store unread. Each added song and each refused file is logged.
FolderPickUp PickUpMyMusicFolder(const std::string& dataFolder);

} // namespace mymusic
