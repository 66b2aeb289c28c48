"""Checks the songs that ship with the game: the catalogue's records and the files they name."""

import hashlib
import json
import os
import re
import sys

from chartnotes import band_problems

UNLOCK_NONE, UNLOCK_GEM, UNLOCK_VIDEO = 0, 1, 2
CONFIG_KEYS = ["m_name", "m_songName", "m_artistName", "m_id", "m_score", "m_bestScore",
               "m_isFavorite", "m_isUnlock", "m_isCompleted", "m_starRate"]


def record_problems(folder, r):
    name = r["m_name"]
    problems = []
    # The menu measures the title from the part of the file name before the first "_".
    if not re.fullmatch(r"[A-Za-z0-9]+_[A-Za-z0-9_-]+", name) or \
            name.split("_")[0] != r["m_songName"].replace(" ", ""):
        problems.append(f"{name}: file name does not start with the title without spaces")
    config = r["m_SongDataConfig"]
    if list(config) != CONFIG_KEYS:
        problems.append(f"{name}: progress record keys {list(config)}")
    if any(config[k] != r[k] for k in ("m_name", "m_songName", "m_artistName", "m_id")):
        problems.append(f"{name}: progress record texts differ from the song's")
    if config["m_isUnlock"] != (r["m_unlockType"] == UNLOCK_NONE):
        problems.append(f"{name}: starts {'un' if config['m_isUnlock'] else ''}locked "
                        f"with unlock type {r['m_unlockType']}")
    if (r["m_unlockType"] == UNLOCK_GEM) != (r["m_gemUnlock"] > 0):
        problems.append(f"{name}: gem price {r['m_gemUnlock']} with unlock type {r['m_unlockType']}")
    if not r["m_urlDownload"].endswith(".mp3"):
        problems.append(f"{name}: audio address {r['m_urlDownload']} is not an .mp3")
    for file, prefix in ((r["m_urlDownload"], "m_audio"), (r["m_urlDownload"].replace(".mp3", ".bin"), "m_chart")):
        path = os.path.join(folder, file)
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            problems.append(f"{name}: {file} missing")
            continue
        # The game takes a download only when it has the published size and digest.
        with open(path, "rb") as f:
            data = f.read()
        if r.get(prefix + "Size") != len(data) or r.get(prefix + "Sha256") != hashlib.sha256(data).hexdigest():
            problems.append(f"{name}: {file} differs from the size and SHA-256 in the catalogue")
    return problems


def main():
    folder, chart_tool = sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None
    with open(os.path.join(folder, "catalogue.json"), encoding="utf-8") as f:
        records = json.load(f)
    problems = []
    ids = [r["m_id"] for r in records]
    if len(set(ids)) != len(ids):
        problems.append(f"ids not unique: {ids}")
    if not {i % 2 for i in ids} == {0, 1}:
        problems.append("songs of one season only (ids all odd or all even)")
    if {r["m_unlockType"] for r in records} != {UNLOCK_NONE, UNLOCK_GEM, UNLOCK_VIDEO}:
        problems.append("not every unlock type is shipped")
    for r in records:
        found = record_problems(folder, r)
        problems += found
        if chart_tool and not found:
            problems += band_problems(chart_tool, os.path.join(folder, r["m_name"] + ".bin"))[1]
    if problems:
        sys.exit("\n".join(problems))
    print(f"{len(records)} songs")


if __name__ == "__main__":
    main()
