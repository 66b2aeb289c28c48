// Feeds arbitrary text to the catalogue reader. A refusal must come back as an error with a reason;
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
    const auto songs = SongDataJson::ParseList(text);
    if (!songs) Check(!songs.ErrorText().empty());
    return 0;
}
