#pragma once

struct CommandLine;

/// spindle-rush --add-song FILE...: imports each file (or each audio file of a folder) as a song of the
/// player's own, printing "added song N: TITLE - ARTIST" for each; 1 when any could not be added, each
/// named on standard error with the reason.
int RunAddSongs(const CommandLine& options);
