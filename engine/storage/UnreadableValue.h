#pragma once

#include "engine/core/Result.h"

#include <string>

namespace engine
{

/// Keeps the value stored under key aside before a save replaces a value that could not be read: a copy
/// of the stored value itself, so it keeps its type and bytes whatever they are, under
/// key + ".unreadable-" + a UTC stamp ("SpindleRushData.unreadable-20261225T091500Z"), with "-2", "-3", ...
/// after it when that key is taken. Hands back the key it was kept under.
Result<std::string> KeepUnreadableValue(const std::string& key);

} // namespace engine
