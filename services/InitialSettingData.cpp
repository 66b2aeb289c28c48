/*
 * Turns the build setting text into an InitialSettingData record. FromJson returns nullopt for
 * blank text, parses the rest, insists on an object and then has Read handle one field after
 * another. The first value of the wrong kind ends the whole read with an exception, so no
 * half-filled record is returned.
 */
#include "services/InitialSettingData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Nuvari::Utils
{
namespace
{
/// nlohmann quotes the token it stopped at ("last read: '…'"); that may be part of a key.
std::string WithoutQuotedInput(std::string message)
{
    // Everything from the marker to the end is cut, including a list of expected tokens after it;
    // the line and column before it remain.
    const std::size_t quoted = message.find("; last read:");
    if (quoted != std::string::npos) message.erase(quoted);
    return message;
}

template <class T> void Read(const nlohmann::json& object, const char* key, T& field)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    // Kinds are not converted: 1 for enable_gm_tool throws '"enable_gm_tool" must be true or
    // false'. The message names the key but not the value, which may be a secret.
    const bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_string();
    if (!fits)
        throw std::runtime_error(std::string("\"") + key + "\" must be " +
                                 (std::is_same_v<T, bool> ? "true or false" : "a text"));
    field = it->get<T>();
}
} // namespace

std::optional<InitialSettingData> InitialSettingData::FromJson(const std::string& text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    nlohmann::json object;
    try
    {
        object = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& e)
    {
        throw std::runtime_error(WithoutQuotedInput(e.what()));
    }
    if (!object.is_object()) throw std::runtime_error("the settings are not a JSON object");
    InitialSettingData data;
// The # operator turns the member name into the JSON key, so SPINDLE_READ(ios_bundle_id) reads
// "ios_bundle_id" into data.ios_bundle_id. Renaming a member therefore changes the key expected in
// the file, and a new member needs its own line here.
#define SPINDLE_READ(field) Read(object, #field, data.field)
    SPINDLE_READ(android_product_name);
    SPINDLE_READ(android_company_name);
    SPINDLE_READ(android_bundle_id);
    SPINDLE_READ(android_build_version);
    SPINDLE_READ(android_scripting_define_symbol);
    SPINDLE_READ(android_path_export_folder);
    SPINDLE_READ(android_path_android_sdk);
    SPINDLE_READ(android_project_android_name);
    SPINDLE_READ(android_script_pc);
    SPINDLE_READ(android_script_mac);
    SPINDLE_READ(is_banner_active);
    SPINDLE_READ(is_intertitial_reward_active);
    SPINDLE_READ(android_name_apk);
    SPINDLE_READ(ios_product_name);
    SPINDLE_READ(ios_company_name);
    SPINDLE_READ(ios_bundle_id);
    SPINDLE_READ(ios_build_version);
    SPINDLE_READ(ios_scripting_define_symbol);
    SPINDLE_READ(ios_team_developer_id);
    SPINDLE_READ(ironsrc_android_key);
    SPINDLE_READ(ironsrc_ios_key);
    SPINDLE_READ(appsflyer_dev_key);
    SPINDLE_READ(appsflyer_ios_itune_app_id);
    SPINDLE_READ(enable_appsflyer);
    SPINDLE_READ(enable_log_analytics);
    SPINDLE_READ(enable_gm_tool);
    SPINDLE_READ(remote_config_url);
    SPINDLE_READ(analytics_collector_url);
#undef SPINDLE_READ
    return data;
}

} // namespace Nuvari::Utils
