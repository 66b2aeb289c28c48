/*
 * Turns GameOptions into one JSON object and back. Read starts from the defaults and handles each
 * field by itself: a missing one keeps its default quietly, while one of the wrong type or out of
 * range keeps it and adds a line to the problems, so one bad value does not cost the player the
 * rest. The keys are spelled out in both Write and Read and must match, or a saved value would not
 * be found again.
 */
#include "options/OptionsJson.h"

#include "options/QualityLevels.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace
{
/// Reads an integer field within [low, high] into `out`; anything else is a problem and `out` keeps its default.
void ReadInt(const json& object, const char* key, int low, int high, int& out, std::vector<std::string>& problems)
{
    const auto found = object.find(key);
    if (found == object.end()) return;
    // A number written with a fraction, such as 50.0, is a float to the parser and is refused as
    // well.
    if (!found->is_number_integer())
    {
        problems.push_back(std::string(key) + " is not a whole number");
        return;
    }
    // Read as long long so that a large value is compared before it is narrowed: 4294967346 would
    // wrap to 50 in a 32-bit int and pass as a volume.
    const auto value = found->get<long long>();
    if (value < low || value > high)
    {
        problems.push_back(std::string(key) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                           " .. " + std::to_string(high));
        return;
    }
    out = static_cast<int>(value);
}

void ReadOptionalInt(const json& object, const char* key, std::optional<int>& out, std::vector<std::string>& problems)
{
    int value = 0;
    // ReadInt returns nothing, so a longer problem list is the sign that it refused the value.
    // Without this check a refused position would become 0 instead of staying unset.
    const std::size_t before = problems.size();
    if (!object.contains(key) || object[key].is_null()) return;
    ReadInt(object, key, -1000000, 1000000, value, problems);
    if (problems.size() == before) out = value;
}

void ReadBool(const json& object, const char* key, bool& out, std::vector<std::string>& problems)
{
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_boolean())
    {
        problems.push_back(std::string(key) + " is not true or false");
        return;
    }
    out = found->get<bool>();
}

void ReadOptionalBool(const json& object, const char* key, std::optional<bool>& out, std::vector<std::string>& problems)
{
    // Null is what Write stores for an unset option, so it reads back as unset and is no problem.
    if (!object.contains(key) || object[key].is_null()) return;
    bool value = false;
    const std::size_t before = problems.size();
    ReadBool(object, key, value, problems);
    if (problems.size() == before) out = value;
}

template <class T> json OrNull(const std::optional<T>& value)
{
    // Both branches are made json because the conditional operator needs one common type.
    return value ? json(*value) : json(nullptr);
}
} // namespace

std::string OptionsJson::Write(const GameOptions& o)
{
    // This JSON type keeps its keys sorted, so the order of the assignments does not change the
    // text.
    json object = json::object();
    object["m_audioOffsetMs"] = o.m_audioOffsetMs;
    object["m_compensateLatency"] = o.m_compensateLatency;
    object["m_musicVolume"] = o.m_musicVolume;
    object["m_effectsVolume"] = o.m_effectsVolume;
    object["m_reducedFlashing"] = OrNull(o.m_reducedFlashing);
    object["m_windowWidth"] = o.m_windowWidth;
    object["m_windowHeight"] = o.m_windowHeight;
    object["m_windowX"] = OrNull(o.m_windowX);
    object["m_windowY"] = OrNull(o.m_windowY);
    object["m_fullScreen"] = o.m_fullScreen;
    // Written only once changed, so the options of a player who never changed it keep their text.
    if (o.m_quality != GameOptions{}.m_quality) object["m_quality"] = o.m_quality;
    return object.dump();
}

OptionsJson::ReadResult OptionsJson::Read(const std::string& text)
{
    ReadResult result;
    // Parsing does not throw here; broken text gives a discarded value and is reported like valid
    // JSON that is not an object.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object())
    {
        result.problems.emplace_back("the text is not a JSON object");
        return result;
    }
    GameOptions& o = result.options;
    auto& problems = result.problems;
    constexpr int WINDOW_MAX = 100000;
    // Values out of range are not clamped: an offset of 350 is reported and stays 0, not 300.
    ReadInt(object, "m_audioOffsetMs", -GameOptions::OFFSET_LIMIT_MS, GameOptions::OFFSET_LIMIT_MS, o.m_audioOffsetMs,
            problems);
    ReadBool(object, "m_compensateLatency", o.m_compensateLatency, problems);
    ReadInt(object, "m_musicVolume", 0, GameOptions::VOLUME_MAX, o.m_musicVolume, problems);
    ReadInt(object, "m_effectsVolume", 0, GameOptions::VOLUME_MAX, o.m_effectsVolume, problems);
    ReadOptionalBool(object, "m_reducedFlashing", o.m_reducedFlashing, problems);
    ReadInt(object, "m_windowWidth", 0, WINDOW_MAX, o.m_windowWidth, problems);
    ReadInt(object, "m_windowHeight", 0, WINDOW_MAX, o.m_windowHeight, problems);
    ReadOptionalInt(object, "m_windowX", o.m_windowX, problems);
    ReadOptionalInt(object, "m_windowY", o.m_windowY, problems);
    ReadBool(object, "m_fullScreen", o.m_fullScreen, problems);
    if (const auto quality = object.find("m_quality"); quality != object.end())
    {
        if (quality->is_string() && QualityLevels::Find(quality->get<std::string>()))
            o.m_quality = quality->get<std::string>();
        else
            problems.emplace_back("m_quality is not a quality level");
    }
    return result;
}
