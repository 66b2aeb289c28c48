#pragma once

#include <optional>
#include <string>

namespace Nuvari::Utils
{

/// The start-up settings, read from the build setting file "BuildGame/BuildSetting.json". A key that is
/// missing keeps its start value. The two keys read at run time, `ironsrc_android_key` and
/// `appsflyer_dev_key`, are secrets: nothing writes them to a log, a trace or an analytics line.
struct InitialSettingData
{
    static constexpr const char* DEFAULT_DEFINE_SYMBOLS = "SPINDLE_ADS;SPINDLE_ANALYTICS";

    std::string android_product_name;
    std::string android_company_name;
    std::string android_bundle_id;
    std::string android_build_version;
    std::string android_scripting_define_symbol = DEFAULT_DEFINE_SYMBOLS;
    std::string android_path_export_folder;
    std::string android_path_android_sdk;
    std::string android_project_android_name = "BuildGame";
    std::string android_script_pc = "build_win.bat";
    std::string android_script_mac = "build_mac.bash";
    bool is_banner_active = true;
    bool is_intertitial_reward_active = true;
    std::string android_name_apk;
    std::string ios_product_name;
    std::string ios_company_name;
    std::string ios_bundle_id;
    std::string ios_build_version = "1.0.0";
    std::string ios_scripting_define_symbol = DEFAULT_DEFINE_SYMBOLS;
    std::string ios_team_developer_id;
    std::string ironsrc_android_key;
    std::string ironsrc_ios_key;
    std::string appsflyer_dev_key;
    std::string appsflyer_ios_itune_app_id;
    bool enable_appsflyer = true;
    bool enable_log_analytics = true;
    bool enable_gm_tool = false;
    /// Where the remote-configuration document is: "file://…", "http(s)://…", or a path relative to the
    /// settings file's folder. Empty: no remote configuration to fetch.
    std::string remote_config_url;
    /// Where analytics lines are also posted in batches; empty: they stay in the local logs only.
    std::string analytics_collector_url;

    /// The record in text; nullopt for a text that holds no settings (empty or only spaces). A text that
    /// is not a JSON object of these keys with their kinds throws std::runtime_error whose message never
    /// quotes the text itself.
    static std::optional<InitialSettingData> FromJson(const std::string& text);
};

} // namespace Nuvari::Utils
