// Feeds arbitrary text to the catalogue reader. A refusal must come back as nullopt with a reason;
// nothing may throw.

#include "fuzz/FuzzCheck.h"
#include "songs/SongDataJson.h"

#include <cstdint>
#include <string>
#include <string_view>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto songs = SongDataJson::ParseList(text, error);
    if (!songs) Check(!error.empty());
    return 0;
}
