/*
 * Reads a single text setting out of a JSON document and gives nullopt whenever the text, the key
 * or its type does not fit.
 */
#include "ads/network/AdNetworkSetting.h"

#include <nlohmann/json.hpp>

std::optional<std::string> AdNetworkSettingOf(const std::string& settingsJson)
{
    // With exceptions switched off, malformed JSON gives a discarded value, which the object test
    // below rejects.
    const nlohmann::json document = nlohmann::json::parse(settingsJson, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    const auto found = document.find(AD_NETWORK_SETTING);
    if (found == document.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}
