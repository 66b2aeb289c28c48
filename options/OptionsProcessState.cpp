#include "options/OptionsProcessState.h"

#include "options/GameOptions.h"

#include <optional>

namespace options
{
void ResetProcessState()
{
    OptionsStore::Reset();
    OptionsStore::SetDesktopReducedMotion(std::nullopt);
}
} // namespace options
