/*
 * Goes through the audio files of one folder in name order, passes over those whose content the
 * store already holds and imports the rest into the same store object, gathering songs and
 * refusals for the caller.
 */
#include "mymusic/MyMusicFolder.h"

#include "engine/log/EngineLog.h"
#include "mymusic/SongImport.h"

#include <filesystem>

namespace mymusic
{

FolderPickUp PickUpMyMusicFolder(const std::string& dataFolder)
{
    FolderPickUp pickUp;
    const std::string folder = dataFolder + "/" + MY_MUSIC_FOLDER;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return pickUp;
    const auto files = AudioFilesAt(folder);
    if (!files) return pickUp;
    MyMusicStore store = MyMusicStore::Load();
    for (const std::string& file : *files)
    {
        // The store grows as the loop runs, so a second copy of a file added earlier in this pass
        // is skipped here too, not listed as refused.
        if (IsImported(file, store)) continue;
        const auto imported = ImportSong(file, dataFolder, store);
        if (imported)
        {
            engine::EngineLog::Info("added song " + std::to_string(imported->song.id) + ": " + imported->song.title +
                                    " - " + imported->song.artist + " (from " + file + ")");
            pickUp.added.push_back(imported->song);
        }
        else
        {
            engine::EngineLog::Warning("cannot add " + file + ": " + imported.ErrorText());
            pickUp.refused.emplace_back(file, imported.ErrorText());
        }
    }
    return pickUp;
}

} // namespace mymusic
