#pragma once

#include <optional>
#include <string>

/// The key of the start-up settings file that configures the local ad network ("fill=1,latency=1").
inline constexpr const char* AD_NETWORK_SETTING = "ad_network";

/// The ad network's text in a start-up settings JSON document, when it has one as a string.
std::optional<std::string> AdNetworkSettingOf(const std::string& settingsJson);
