"""The catalogue file the game's song list is built from: one record per song, in display order."""

import hashlib
import json
import os

from makesongs.model import UNLOCK_NONE


def published(folder, file_name, prefix):
    """The size and SHA-256 of a written song file, by which the game knows a whole, right download."""
    path = os.path.join(folder, file_name)
    if not os.path.isfile(path):
        return {}
    with open(path, "rb") as f:
        data = f.read()
    return {prefix + "Size": len(data), prefix + "Sha256": hashlib.sha256(data).hexdigest()}


def record(song, folder=None):
    texts = {"m_name": song.m_name, "m_songName": song.title, "m_artistName": song.artist}
    return {
        **texts,
        "m_id": song.m_id,
        "m_urlDownload": song.m_name + ".mp3",
        "m_nameBinFile": song.m_name + ".bin",
        "m_unlockType": song.unlock,
        "m_gemUnlock": song.gems,
        **(published(folder, song.m_name + ".mp3", "m_audio") if folder else {}),
        **(published(folder, song.m_name + ".bin", "m_chart") if folder else {}),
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
    """Writes the catalogue beside the song files, with the size and digest of each file found there."""
    folder = os.path.dirname(path) or "."
    with open(path, "w", encoding="utf-8") as f:
        json.dump([record(s, folder) for s in songs], f, indent=2, ensure_ascii=False)
        f.write("\n")
