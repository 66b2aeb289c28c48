/*
 * Keeps one lazily loaded GameOptions in the process state and answers from it. Get loads it on
 * the first call, callers change the returned object in place, and Save writes that same object
 * whole. The desktop's wish and a run's timing sit beside it, so neither enters what is saved.
 */
#include "options/OptionsStore.h"

#include "engine/audio/Audio.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/UnreadableValue.h"
#include "foundation/PlatformLog.h"
#include "options/OptionsJson.h"
#include "options/OptionsProcessState.h"

#include <memory>

namespace
{
/// What the store keeps for the process: the options once read, and what it knows about them.
struct StoreState
{
    std::unique_ptr<GameOptions> options;
    std::string unreadableKey;
    std::optional<bool> desktopReducedMotion;
    std::optional<OptionsStore::RunTiming> runTiming;
};

StoreState& State()
{
    static StoreState& state = options::ModuleState().Hold<StoreState>();
    return state;
}

GameOptions Load()
{
    // A missing key is no fault: it gives plain defaults without a warning.
    if (!engine::PlayerPrefs::HasKey(OptionsStore::KEY)) return {};
    const std::string text = engine::PlayerPrefs::GetString(OptionsStore::KEY);
    OptionsJson::ReadResult read = OptionsJson::Read(text);
    if (read.problems.empty()) return read.options;
    // The next save replaces the stored value: keep it first, as it was.
    const engine::Result<std::string> kept = engine::KeepUnreadableValue(OptionsStore::KEY);
    // Stays empty when the copy failed, just as when nothing was unreadable; only the log tells
    // the two apart.
    State().unreadableKey = kept.ValueOr(std::string());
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
    std::unique_ptr<GameOptions>& options = State().options;
    // Load must not call Get: the pointer is still null while it runs, so the two would recurse.
    if (!options) options = std::make_unique<GameOptions>(Load());
    return *options;
}

engine::Result<void> OptionsStore::Save()
{
    return engine::PlayerPrefs::SetString(KEY, OptionsJson::Write(Get()));
}

void OptionsStore::Reset()
{
    // Destroys the object, so references from an earlier Get dangle; the desktop's wish and the
    // run timing stay set.
    State().options.reset();
    State().unreadableKey.clear();
}

const std::string& OptionsStore::UnreadableCopyKey()
{
    return State().unreadableKey;
}

void OptionsStore::SetDesktopReducedMotion(std::optional<bool> reduced)
{
    State().desktopReducedMotion = reduced;
}

bool OptionsStore::ReducedFlashing()
{
    const GameOptions& options = Get();
    // The player's choice, even an explicit false, wins over the desktop's.
    if (options.m_reducedFlashing) return *options.m_reducedFlashing;
    return State().desktopReducedMotion.value_or(false);
}

void OptionsStore::ApplyVolumes()
{
    const GameOptions& options = Get();
    engine::AudioMixer& mixer = engine::Audio::Mixer();
    mixer.SetGroupVolume(engine::AudioGroup::Music,
                         static_cast<float>(options.m_musicVolume) / GameOptions::VOLUME_MAX);
    mixer.SetGroupVolume(engine::AudioGroup::Effects,
                         static_cast<float>(options.m_effectsVolume) / GameOptions::VOLUME_MAX);
}

double OptionsStore::MusicLead(double deviceLatency)
{
    const GameOptions& options = Get();
    const std::optional<RunTiming>& run = State().runTiming;
    // A run's timing replaces both values together, never just one of them.
    const bool compensate = run ? run->compensateLatency : options.m_compensateLatency;
    const int offsetMs = run ? run->audioOffsetMs : options.m_audioOffsetMs;
    // With a latency of 0.04 s and an offset of -15 ms this gives 0.025 when compensating, -0.015
    // when not.
    return (compensate ? deviceLatency : 0.0) + offsetMs / 1000.0;
}

void OptionsStore::SetRunTiming(std::optional<RunTiming> timing)
{
    State().runTiming = timing;
}
