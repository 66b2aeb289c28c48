// Feeds arbitrary text to the reader of the saved progress document, as it comes back from the store.
// Every problem must come back in the result; nothing may throw. What was read is written again, as the
// next save would.

#include "fuzz/FuzzCheck.h"
#include "songs/UserDataJson.h"

#include <cstdint>
#include <string_view>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const UserDataJson::ReadResult result = UserDataJson::Read(text);
    Check(result.parsed || !result.problems.empty());
    if (!result.parsed) return 0;

    const UserDataJson::ReadResult again = UserDataJson::Read(UserDataJson::Write(result.data));
    Check(again.parsed);
    return 0;
}
