#include "ads/network/AdNetworkConfig.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace
{
/// Loads and videos longer than this are a typing mistake rather than a test.
constexpr double MAX_SECONDS = 600.0;

bool ReadNumber(std::string_view text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

template <class Int> bool ReadInteger(std::string_view text, Int& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool Fill(std::string_view value, double& out, std::string& why)
{
    if (ReadNumber(value, out) && out >= 0.0 && out <= 1.0) return true;
    why = "a fill rate between 0 and 1";
    return false;
}

bool Seconds(std::string_view value, double& out, bool zeroAllowed, std::string& why)
{
    if (ReadNumber(value, out) && out <= MAX_SECONDS && (zeroAllowed ? out >= 0.0 : out > 0.0)) return true;
    why = zeroAllowed ? "seconds from 0 to 600" : "seconds above 0, at most 600";
    return false;
}

bool Banner(std::string_view value, std::optional<BannerPlace>& out, std::string& why)
{
    if (value == "top")
        out = BannerPlace::Top;
    else if (value == "bottom")
        out = BannerPlace::Bottom;
    else if (value == "none")
        out.reset();
    else
    {
        why = "top, bottom or none";
        return false;
    }
    return true;
}

bool ApplyItem(AdNetworkConfig& config, std::string_view key, std::string_view value, std::string& why)
{
    if (key == "fill")
    {
        double fill = 0.0;
        if (!Fill(value, fill, why)) return false;
        config.fillInterstitial = config.fillRewarded = config.fillBanner = fill;
        return true;
    }
    if (key == "fill-interstitial") return Fill(value, config.fillInterstitial, why);
    if (key == "fill-rewarded") return Fill(value, config.fillRewarded, why);
    if (key == "fill-banner") return Fill(value, config.fillBanner, why);
    if (key == "latency") return Seconds(value, config.latency, true, why);
    if (key == "open") return Seconds(value, config.open, true, why);
    if (key == "video") return Seconds(value, config.video, false, why);
    if (key == "rewarded-notice")
    {
        if (value == "1" || value == "0")
        {
            config.rewardedNotice = value == "1";
            return true;
        }
        why = "1 or 0";
        return false;
    }
    if (key == "code")
    {
        if (ReadInteger(value, config.code)) return true;
        why = "a whole number";
        return false;
    }
    if (key == "description")
    {
        config.description = std::string(value);
        return true;
    }
    if (key == "seed")
    {
        if (ReadInteger(value, config.seed)) return true;
        why = "a whole number from 0 to 4294967295";
        return false;
    }
    if (key == "banner") return Banner(value, config.banner, why);
    why = "a known key (fill, fill-interstitial, fill-rewarded, fill-banner, latency, open, video, "
          "rewarded-notice, code, description, seed, banner)";
    return false;
}
} // namespace

bool AdNetworkConfig::Apply(const std::string& text, std::string& error)
{
    AdNetworkConfig next = *this;
    std::string_view rest = text;
    while (!rest.empty())
    {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t equals = item.find('=');
        std::string why;
        if (equals == std::string_view::npos)
            why = "key=value";
        else if (ApplyItem(next, item.substr(0, equals), item.substr(equals + 1), why))
            continue;
        error = "bad ad network setting \"" + std::string(item) + "\": expected " + why;
        return false;
    }
    *this = next;
    return true;
}

std::optional<AdNetworkConfig> AdNetworkConfig::Parse(const std::string& text, std::string& error)
{
    AdNetworkConfig config;
    if (!config.Apply(text, error)) return std::nullopt;
    return config;
}
