#pragma once

namespace options
{
/// The options back to how the process started them (for tests): read from the store again on next use,
/// with no unreadable copy kept and no reduced motion reported by the desktop.
void ResetProcessState();
} // namespace options
