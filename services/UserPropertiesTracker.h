#pragma once

#include "foundation/RegisteredComponent.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

/// Running counters of advertising activity, kept in the persistent store under their keys, each
/// mirrored into the analytics user property `keyMap[key]`; also the total play time, added up when the
/// app is paused or quits. The first tracker created is the registered one; later ones remove
/// themselves.
class UserPropertiesTracker : public RegisteredComponent<UserPropertiesTracker>
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Counter key -> user-property name.
    std::map<std::string, std::string> keyMap;
    /// The last time-keeping mark: a resume, or the last time added up; none before the first.
    std::optional<std::chrono::system_clock::time_point> curTotalTime;
    /// The seconds added up at the last pause or quit.
    float playTimePassed = 0.0f;
    /// The wall clock; tests set their own.
    Clock clock = [] { return std::chrono::system_clock::now(); };

    void AddInterstitialClickCount() { AddCount("fullads_click"); }
    void AddInterstitialShowCount() { AddCount("fullads_show"); }
    void AddInterstitialFinishCount() { AddCount("fullads_finish"); }
    void AddRewardVideoClickCount() { AddCount("videoads_click"); }
    void AddRewardVideoShowCount() { AddCount("videoads_show"); }
    void AddRewardVideoFinishCount() { AddCount("videoads_finish"); }
    void AddBannerAdsClickCount() { AddCount("bannerads_click"); }
    void AddBannerAdsShowCount() { AddCount("bannerads_show"); }

    void SetUID(const std::string& value) { SetProperty("uid", value); }
    /// Logs and sets the user property of key; false (logged as an error) for a key not in keyMap.
    bool SetProperty(const std::string& key, const std::string& value);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void FillKeyMap();
    void AddCount(const std::string& key);
    /// Adds the seconds since the mark to the stored "total_time" and sets the mark to now.
    void AddPlayTime();
};
