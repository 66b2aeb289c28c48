#include "options/OptionsProcessState.h"

#include "options/OptionsStore.h"

#include <optional>

namespace options
{
void ResetProcessState()
{
    OptionsStore::Reset();
    OptionsStore::SetDesktopReducedMotion(std::nullopt);
}
} // namespace options
