#pragma once

#include "chart/GlobalKey.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvari::Content
{

/// The secrets charts are encrypted with. The game fills them from its configuration; the defaults
/// are the ones every published chart uses. Never log them.
struct ChartKeySettings
{
    std::string passPhrase = GlobalKey::GetMidiKey();
    std::vector<uint8_t> salt = GlobalKey::GetMidiSalt();
};

} // namespace Nuvari::Content
