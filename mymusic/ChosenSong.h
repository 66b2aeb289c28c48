#pragma once

#include "mymusic/MyMusicStore.h"

#include <optional>

namespace mymusic
{

/// The imported song the player started from the song list, which the play scene plays and scores in place
/// of the progress document's current song; empty while a catalogue song is played. The menu clears it.
std::optional<ImportedSong>& ChosenSong();

} // namespace mymusic
