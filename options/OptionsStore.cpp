#include "options/OptionsStore.h"

#include "engine/audio/Audio.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/UnreadableValue.h"
#include "foundation/PlatformLog.h"
#include "options/OptionsJson.h"

#include <memory>

namespace
{
std::unique_ptr<GameOptions> s_options;
std::string s_unreadableKey;
std::optional<bool> s_desktopReducedMotion;

GameOptions Load()
{
    if (!engine::PlayerPrefs::HasKey(OptionsStore::KEY)) return {};
    const std::string text = engine::PlayerPrefs::GetString(OptionsStore::KEY);
    OptionsJson::ReadResult read = OptionsJson::Read(text);
    if (read.problems.empty()) return read.options;
    // The next save replaces the stored value: keep it first, as it was.
    const engine::Result<std::string> kept = engine::KeepUnreadableValue(OptionsStore::KEY);
    s_unreadableKey = kept.ValueOr(std::string());
    const std::string where =
        kept ? "they were kept as \"" + *kept + "\"" : "they could not be kept aside (" + kept.ErrorText() + ")";
    std::string detail;
    for (const std::string& problem : read.problems) detail += "\n  " + problem;
    PlatformLog::Warning("The saved options could not be read whole; " + where +
                         ", and what could not be read starts from the defaults:" + detail);
    return read.options;
}
} // namespace

GameOptions& OptionsStore::Get()
{
    if (!s_options) s_options = std::make_unique<GameOptions>(Load());
    return *s_options;
}

engine::Result<void> OptionsStore::Save()
{
    return engine::PlayerPrefs::SetString(KEY, OptionsJson::Write(Get()));
}

void OptionsStore::Reset()
{
    s_options.reset();
    s_unreadableKey.clear();
}

const std::string& OptionsStore::UnreadableCopyKey()
{
    return s_unreadableKey;
}

void OptionsStore::SetDesktopReducedMotion(std::optional<bool> reduced)
{
    s_desktopReducedMotion = reduced;
}

bool OptionsStore::ReducedFlashing()
{
    const GameOptions& options = Get();
    if (options.m_reducedFlashing) return *options.m_reducedFlashing;
    return s_desktopReducedMotion.value_or(false);
}

void OptionsStore::ApplyVolumes()
{
    const GameOptions& options = Get();
    engine::AudioMixer& mixer = engine::Audio::Mixer();
    mixer.SetGroupVolume(engine::AudioGroup::Music, static_cast<float>(options.m_musicVolume) / GameOptions::VOLUME_MAX);
    mixer.SetGroupVolume(engine::AudioGroup::Effects,
                         static_cast<float>(options.m_effectsVolume) / GameOptions::VOLUME_MAX);
}

double OptionsStore::MusicLead(double deviceLatency)
{
    const GameOptions& options = Get();
    const double latency = options.m_compensateLatency ? deviceLatency : 0.0;
    return latency + options.m_audioOffsetMs / 1000.0;
}
