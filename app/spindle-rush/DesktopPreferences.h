#pragma once

#include <optional>

/// Whether the desktop asks applications for less motion (GNOME's "enable-animations" switched off),
/// or nullopt when no desktop setting can be read.
std::optional<bool> DesktopPrefersReducedMotion();
