#include "services/UserPropertiesTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"
#include "services/AnalyticValue.h"
#include "services/sdk/FirebaseAnalytics.h"

#include <exception>

namespace
{
constexpr const char* TOTAL_TIME = "total_time";
}

void UserPropertiesTracker::Awake()
{
    if (!Register()) return;
    // No mark yet: the first pause or quit adds nothing; counting starts at the first mark (a resume, or
    // the time added up then).
    FillKeyMap();
}

void UserPropertiesTracker::FillKeyMap()
{
    for (const char* key :
         {"ab", "uid", "bannerads_click", "bannerads_show", "fullads_click", "fullads_finish", "fullads_show",
          "videoads_click", "videoads_finish", "videoads_show", "lvl", "screen", "session", "session_duration",
          "song_buy", "song_end", "song_start", "total_time", "play_time"})
        keyMap[key] = key;
    // These keys are sent under another name: "ccol" goes out as "song_end", so two keys can feed
    // one property.
    keyMap["ccol"] = "song_end";
    keyMap["cown"] = "song_start";
    keyMap["scol"] = "total_time";
    keyMap["sown"] = "play_time";
}

bool UserPropertiesTracker::SetProperty(const std::string& key, const std::string& value)
{
    const auto it = keyMap.find(key);
    if (it == keyMap.end())
    {
        PlatformLog::Error(gameObject()->name() + " you are not init for this key, and it not be tracked!");
        return false;
    }
    Development::Log("UserPropertiesTracker [" + key + "] : " + value, LogType::Log);
    try
    {
        // The SDK throws for a name it finds invalid. That is only logged, and the result stays
        // true because the key was known.
        sdk::FirebaseAnalytics::SetUserProperty(it->second, value);
    }
    catch (const std::exception& e)
    {
        PlatformLog::Error(std::string("Firebase SetUserProperty Exception:") + e.what());
    }
    return true;
}

void UserPropertiesTracker::AddCount(const std::string& key)
{
    const int count = engine::PlayerPrefs::GetInt(key, 0) + 1;
    SetProperty(key, std::to_string(count));
    if (auto stored = engine::PlayerPrefs::SetInt(key, count); !stored)
        PlatformLog::Warning("The count " + key + " was not stored: " + stored.ErrorText());
}

void UserPropertiesTracker::AddPlayTime()
{
    const auto now = clock();
    const float seconds =
        curTotalTime ? static_cast<float>(std::chrono::duration<double>(now - *curTotalTime).count()) : 0.0f;
    playTimePassed = seconds;
    const float total = engine::PlayerPrefs::GetFloat(TOTAL_TIME, 0.0f) + seconds;
    SetProperty(TOTAL_TIME, NumberText(total));
    if (auto stored = engine::PlayerPrefs::SetFloat(TOTAL_TIME, total); !stored)
        PlatformLog::Warning(std::string("The play time was not stored: ") + stored.ErrorText());
    curTotalTime = now;
}

void UserPropertiesTracker::OnApplicationPause(bool paused)
{
    if (paused)
        AddPlayTime();
    else
        curTotalTime = clock();
}

void UserPropertiesTracker::OnApplicationQuit()
{
    AddPlayTime();
}
