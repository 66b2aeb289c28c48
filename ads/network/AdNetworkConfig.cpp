/*
 * Reads the local ad network's settings from a text of comma-separated key=value items. Apply
 * splits the text and ApplyItem sends each value to a reader that checks its form and range. Items
 * work on a copy that replaces the configuration only when all were accepted. A refusal says what
 * was expected, and Apply wraps that into the full message.
 */
#include "ads/network/AdNetworkConfig.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace
{
/// Loads and videos longer than this are a typing mistake rather than a test.
constexpr double MAX_SECONDS = 600.0;

// The whole text must be a number: "0.5s" stops before the end and is refused, as is empty text.
// from_chars also accepts "inf" and "nan", hence the isfinite check.
bool ReadNumber(std::string_view text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A value that does not fit Int is refused rather than wrapped, and an unsigned Int takes no minus
// sign.
template <class Int> bool ReadInteger(std::string_view text, Int& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// An item's value is taken, or refused with what was expected instead.
engine::Result<void> Expected(bool taken, const char* expected)
{
    return taken ? engine::Ok() : engine::Fail(expected);
}

// `out` may already hold a refused number: "1.5" is stored before the range check fails. This does
// no harm as long as callers pass Apply's copy or a local.
engine::Result<void> Fill(std::string_view value, double& out)
{
    return Expected(ReadNumber(value, out) && out >= 0.0 && out <= 1.0, "a fill rate between 0 and 1");
}

engine::Result<void> Seconds(std::string_view value, double& out, bool zeroAllowed)
{
    // 600 passes and 600.5 does not; 0 passes for latency and open but not for video.
    return Expected(ReadNumber(value, out) && out <= MAX_SECONDS && (zeroAllowed ? out >= 0.0 : out > 0.0),
                    zeroAllowed ? "seconds from 0 to 600" : "seconds above 0, at most 600");
}

engine::Result<void> Banner(std::string_view value, std::optional<BannerPlace>& out)
{
    if (value == "top")
        out = BannerPlace::Top;
    else if (value == "bottom")
        out = BannerPlace::Bottom;
    else if (value == "none")
        out.reset();
    else
        return engine::Fail("top, bottom or none");
    return engine::Ok();
}

engine::Result<void> ApplyItem(AdNetworkConfig& config, std::string_view key, std::string_view value)
{
    if (key == "fill")
    {
        double fill = 0.0;
        SPINDLE_TRY(Fill(value, fill));
        // Later items win: "fill=0.5,fill-banner=1" leaves banners at 1, while the reverse order
        // sets all three to 0.5.
        config.fillInterstitial = config.fillRewarded = config.fillBanner = fill;
        return engine::Ok();
    }
    if (key == "fill-interstitial") return Fill(value, config.fillInterstitial);
    if (key == "fill-rewarded") return Fill(value, config.fillRewarded);
    if (key == "fill-banner") return Fill(value, config.fillBanner);
    if (key == "latency") return Seconds(value, config.latency, true);
    if (key == "open") return Seconds(value, config.open, true);
    if (key == "video") return Seconds(value, config.video, false);
    if (key == "rewarded-notice")
    {
        SPINDLE_TRY(Expected(value == "1" || value == "0", "1 or 0"));
        config.rewardedNotice = value == "1";
        return engine::Ok();
    }
    if (key == "code") return Expected(ReadInteger(value, config.code), "a whole number");
    if (key == "description")
    {
        // Any text is taken, even empty or with further equals signs, but a comma cannot be part
        // of it because Apply splits there first.
        config.description = std::string(value);
        return engine::Ok();
    }
    if (key == "seed") return Expected(ReadInteger(value, config.seed), "a whole number from 0 to 4294967295");
    if (key == "banner") return Banner(value, config.banner);
    return engine::Fail("a known key (fill, fill-interstitial, fill-rewarded, fill-banner, latency, open, video, "
                        "rewarded-notice, code, description, seed, banner)");
}
} // namespace

engine::Result<void> AdNetworkConfig::Apply(const std::string& text)
{
    // An error in a later item returns before the copy is stored, so the earlier items leave no
    // trace either.
    AdNetworkConfig next = *this;
    std::string_view rest = text;
    while (!rest.empty())
    {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        // A trailing comma is accepted, since nothing remains after it. An empty item elsewhere,
        // as in "fill=1,,open=2", has no equals sign and is refused.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // Only the first equals sign separates, so the value may contain more.
        const std::size_t equals = item.find('=');
        const engine::Result<void> applied = equals == std::string_view::npos
                                                 ? engine::Fail("key=value")
                                                 : ApplyItem(next, item.substr(0, equals), item.substr(equals + 1));
        if (!applied)
            return engine::Fail("bad ad network setting \"" + std::string(item) + "\": expected " +
                                applied.ErrorText());
    }
    *this = next;
    return engine::Ok();
}

// Starts from the defaults, so keys not named keep them and empty text gives them all.
engine::Result<AdNetworkConfig> AdNetworkConfig::Parse(const std::string& text)
{
    AdNetworkConfig config;
    SPINDLE_TRY(config.Apply(text));
    return config;
}
