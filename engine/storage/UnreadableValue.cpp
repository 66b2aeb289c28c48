#include "engine/storage/UnreadableValue.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/TimeText.h"

namespace engine
{

Result<std::string> KeepUnreadableValue(const std::string& key)
{
    const std::string base = key + ".unreadable-" + UtcStamp();
    std::string aside = base;
    // Two recoveries within one second keep both copies.
    for (int n = 2; PlayerPrefs::HasKey(aside); ++n) aside = base + "-" + std::to_string(n);
    SPINDLE_TRY(PlayerPrefs::CopyKey(key, aside));
    return aside;
}

} // namespace engine
