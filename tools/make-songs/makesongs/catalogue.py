"""The catalogue file the game's song list is built from: one record per song, in display order."""

import json

from makesongs.model import UNLOCK_NONE


def record(song):
    texts = {"m_name": song.m_name, "m_songName": song.title, "m_artistName": song.artist}
    return {
        **texts,
        "m_id": song.m_id,
        "m_urlDownload": song.m_name + ".mp3",
        "m_nameBinFile": song.m_name + ".bin",
        "m_unlockType": song.unlock,
        "m_gemUnlock": song.gems,
        # The progress record a new player starts with; a song with no way to unlock it from
        # the list must start unlocked.
        "m_SongDataConfig": {
            **texts,
            "m_id": song.m_id,
            "m_score": 0,
            "m_bestScore": 0,
            "m_isFavorite": False,
            "m_isUnlock": song.unlock == UNLOCK_NONE,
            "m_isCompleted": False,
            "m_starRate": 0,
        },
    }


def write(path, songs):
    with open(path, "w", encoding="utf-8") as f:
        json.dump([record(s) for s in songs], f, indent=2, ensure_ascii=False)
        f.write("\n")
