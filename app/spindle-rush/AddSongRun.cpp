/*
 * Imports the songs named on the command line into one store loaded at the start, turning each
 * argument into a list of audio files and each file into a song. A failure is reported and counted
 * but stops nothing: the files after it are still tried, and the count only decides the exit code.
 */
#include "app/spindle-rush/AddSongRun.h"

#include "app/spindle-rush/CommandLine.h"
#include "engine/storage/DataFolder.h"
#include "mymusic/SongImport.h"

#include <cstdio>

int RunAddSongs(const CommandLine& options)
{
    mymusic::MyMusicStore store = mymusic::MyMusicStore::Load();
    const std::string folder = engine::DataFolder::Get();
    int failed = 0;
    for (const std::string& given : options.addSongFiles)
    {
        // An argument that cannot be resolved counts as one failure.
        const auto files = mymusic::AudioFilesAt(given);
        if (!files)
        {
            std::fprintf(stderr, "spindle-rush: cannot add %s: %s\n", given.c_str(), files.ErrorText().c_str());
            ++failed;
            continue;
        }
        for (const std::string& file : *files)
        {
            const auto imported = mymusic::ImportSong(file, folder, store);
            if (!imported)
            {
                std::fprintf(stderr, "spindle-rush: cannot add %s: %s\n", file.c_str(), imported.ErrorText().c_str());
                ++failed;
                continue;
            }
            const mymusic::ImportedSong& song = imported->song;
            std::printf("added song %d: %s - %s\n", song.id, song.title.c_str(), song.artist.c_str());
        }
    }
    return failed ? 1 : 0;
}
