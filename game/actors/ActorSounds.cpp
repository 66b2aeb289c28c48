/*
 * Plays short sound effects at one common level, unless the sound setting is off. Each clip is
 * loaded from its file on first use and kept, so later plays skip the disk.
 */
#include "game/actors/ActorSounds.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/storage/AssetFolder.h"
#include "foundation/PlatformLog.h"
#include "game/GameProcessState.h"
#include "game/MixLevels.h"
#include "game/SnowGamePlayManager.h"

#include <array>
#include <memory>
#include <string>

namespace
{

struct Loaded
{
    std::shared_ptr<engine::AudioClip> clip;
    bool tried = false;
};

std::shared_ptr<engine::AudioClip> ClipOf(ActorSounds::Effect effect)
{
    static std::array<Loaded, 3>& clips = game::ModuleState().Hold<std::array<Loaded, 3>>();
    static constexpr std::array<const char*, 3> FILES = {"throw.wav", "hit.wav", "miss.wav"};
    // The effect's numeric value picks both the cache slot and the file, so value 1 gives hit.wav;
    // a new effect needs both arrays extended.
    const auto index = static_cast<std::size_t>(effect);
    Loaded& loaded = clips[index];
    if (!loaded.tried)
    {
        // Set before the load, so a file that fails is warned about once and then stays silent
        // instead of being read again at each play.
        loaded.tried = true;
        const std::string path = engine::AssetFolder::Get() + "/sounds/" + FILES[index];
        auto clip = engine::AudioClip::FromFile(path, false);
        if (!clip) PlatformLog::Warning("Sound effect " + path + " did not load: " + clip.ErrorText());
        loaded.clip = std::move(clip).ValueOr(nullptr);
    }
    return loaded.clip;
}

} // namespace

bool ActorSounds::SoundOn()
{
    // The setting lives in the progress store, which the play scene reaches through its controller.
    const SnowGamePlayManager* controller = SnowGamePlayManager::Instance();
    const GameProgress* progress = controller ? controller->m_links.progress : nullptr;
    // With no controller or no progress store there is no setting to read, and effects play.
    return !progress || progress->Sound();
}

void ActorSounds::Play(Effect effect)
{
    if (!SoundOn()) return;
    // The move gives up only this call's pointer; the cache keeps its own share of the clip.
    if (auto clip = ClipOf(effect)) engine::Audio::Mixer().PlayOneShot(std::move(clip), MixLevels::EFFECTS);
}
