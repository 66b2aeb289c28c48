#pragma once

#include <string>

/// The replays kept in the data folder, as text: per song and difficulty its best run, then the recent
/// runs, newest first, each with its score, stars, date and file.
std::string ReplayListText(const std::string& replaysFolder);
