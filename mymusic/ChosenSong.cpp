/*
 * Binds one song slot in the module state on first use and returns it.
 */
#include "mymusic/ChosenSong.h"

#include "mymusic/MyMusicProcessState.h"

namespace mymusic
{

std::optional<ImportedSong>& ChosenSong()
{
    static std::optional<ImportedSong>& chosen = ModuleState().Hold<std::optional<ImportedSong>>();
    return chosen;
}

} // namespace mymusic
