/*
 * Feeds JSON text to InitialSettingData::FromJson and pins its three outcomes. An object gives a
 * result that tests true and holds the settings, blank text gives one that tests false, and
 * malformed or wrongly typed text throws std::runtime_error. A caller can therefore tell "no
 * settings" from "bad settings", and has to test the result before reading through it.
 */
#include "services/InitialSettingData.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Nuvari::Utils::InitialSettingData;

TEST(InitialSettingData, ReadsEveryKeyAndKeepsTheStartValueOfMissingOnes)
{
    // unknown_key has no field to land in and must not make the call fail. enable_log_analytics
    // starts as true, so only a value really read from the text can make it false below.
    const auto data = InitialSettingData::FromJson(R"({"ironsrc_android_key":"iron","appsflyer_dev_key":"af",
        "enable_gm_tool":true,"enable_log_analytics":false,"is_banner_active":false,"ios_build_version":"2.0",
        "remote_config_url":"RemoteConfig.json","unknown_key":1})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ironsrc_android_key, "iron");
    EXPECT_EQ(data->appsflyer_dev_key, "af");
    EXPECT_TRUE(data->enable_gm_tool);
    EXPECT_FALSE(data->enable_log_analytics);
    EXPECT_FALSE(data->is_banner_active);
    EXPECT_EQ(data->ios_build_version, "2.0");
    EXPECT_EQ(data->remote_config_url, "RemoteConfig.json");
    // Missing keys keep their start values.
    EXPECT_TRUE(data->is_intertitial_reward_active);
    EXPECT_TRUE(data->enable_appsflyer);
    EXPECT_EQ(data->android_project_android_name, "BuildGame");
    EXPECT_EQ(data->android_script_pc, "build_win.bat");
    EXPECT_EQ(data->android_script_mac, "build_mac.bash");
    EXPECT_EQ(data->android_product_name, "");

    // An empty object is still a document, unlike an empty text, so the result tests true.
    const auto defaults = InitialSettingData::FromJson("{}");
    ASSERT_TRUE(defaults);
    EXPECT_TRUE(defaults->enable_log_analytics);
    EXPECT_FALSE(defaults->enable_gm_tool);
    EXPECT_EQ(defaults->ironsrc_android_key, "");
}

TEST(InitialSettingData, AnEmptyTextHoldsNoSettings)
{
    EXPECT_FALSE(InitialSettingData::FromJson(""));
    EXPECT_FALSE(InitialSettingData::FromJson(" \n\t"));
}

TEST(InitialSettingData, ABrokenTextIsAnErrorThatNeverQuotesIt)
{
    // Each breaks right inside a key's value; the message must not carry any part of it.
    for (const char* text : {R"({"ironsrc_android_key":"SECRETVALUE)", R"({"appsflyer_dev_key":SECRETVALUE})",
                             R"({"ironsrc_android_key":"SECRET
VALUE"})",
                             R"(["SECRETVALUE"])", R"({"appsflyer_dev_key":7})"})
    {
        try
        {
            InitialSettingData::FromJson(text);
            ADD_FAILURE() << "no error for " << text;
        }
        catch (const std::runtime_error& e)
        {
            const std::string message = e.what();
            EXPECT_FALSE(message.empty());
            // The third text has a raw line break between SECRET and VALUE, so the halves are
            // searched for separately: a message quoting one line of it would carry only one of
            // them.
            EXPECT_EQ(message.find("SECRET"), std::string::npos) << message;
            EXPECT_EQ(message.find("VALUE"), std::string::npos) << message;
        }
    }
}
