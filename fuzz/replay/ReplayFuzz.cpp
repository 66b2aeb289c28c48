// Feeds arbitrary bytes to the replay file reader (the --replay FILE of the game, a file shared between
// players). A refusal must come back as the reader's own message; a file it accepts must write back to
// the same replay.

#include "fuzz/FuzzCheck.h"
#include "replay/ReplayCodec.h"

#include <cstdint>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto replay = ReplayCodec::Decode({data, size});
    if (!replay)
    {
        const std::string& error = replay.ErrorText();
        Check(error.starts_with("the replay ") || error.starts_with("this is not a replay"));
        return 0;
    }
    const auto again = ReplayCodec::Decode(ReplayCodec::Encode(*replay));
    Check(again.HasValue() && *again == *replay);
    return 0;
}
