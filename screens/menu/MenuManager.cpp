#include "screens/menu/MenuManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "foundation/PlatformLog.h"
#include "screens/menu/MainMenu.h"
#include "screens/shared/ScreensProcessState.h"
#include "songs/SongDataFactory.h"
#include "songs/SongServer.h"
#include "songs/UserDataManager.h"

#include <map>

namespace
{
/// The menu's effects, read once per run.
std::shared_ptr<engine::AudioClip> Effect(const std::string& name)
{
    static auto& cache = screens::ModuleState().Hold<std::map<std::string, std::shared_ptr<engine::AudioClip>>>();
    auto [it, added] = cache.try_emplace(name);
    if (added)
    {
        auto clip = engine::AudioClip::FromFile(SongServer::AssetsFolder() + "/sounds/" + name + ".wav", false);
        if (!clip) PlatformLog::Warning("Menu sound \"" + name + "\" is missing: " + clip.ErrorText());
        it->second = std::move(clip).ValueOr(nullptr);
    }
    return it->second;
}
} // namespace

void MenuManager::Awake()
{
    TSingleton::Awake();
    if (!IsInstance()) return;
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
}

void MenuManager::Start()
{
    // The progress store was made before this scene's managers, so it has loaded by now.
    const UserDataManager* store = UserDataManager::Instance();
    if (m_mainMenu) m_mainMenu->Enable(true);
    if (!store || !store->m_userData) return;
    SetSound(store->m_userData->m_sound);
    SetMusic(store->m_userData->m_music);
    // A first launch (no song chosen yet) greets the player with the first song.
    if (store->m_userData->m_songIndex == 0) StartCoroutine(OpeningSong());
}

engine::Coroutine MenuManager::OpeningSong()
{
    co_await engine::WaitForSeconds(OPENING_SONG_DELAY);
    SongDataFactory* catalogue = SongDataFactory::Instance();
    if (!catalogue || catalogue->m_listSongData.empty() || !m_audioSourceMusic) co_return;
    // Only a first song whose audio is already here greets the player; nothing is fetched for it (a fresh
    // install downloads a song when the player taps it).
    const SongData& first = catalogue->m_listSongData[0];
    if (!first.m_audioClip || m_audioSourceMusic->isPlaying()) co_return;
    m_audioSourceMusic->SetClip(first.m_audioClip);
    m_audioSourceMusic->Play();
}

void MenuManager::SetMusic(bool IsOn)
{
    if (m_audioSourceMusic) m_audioSourceMusic->SetMute(!IsOn);
}

void MenuManager::SetSound(bool IsOn)
{
    if (m_audioSourceSound) m_audioSourceSound->SetMute(!IsOn);
}

void MenuManager::PlaySong(std::shared_ptr<engine::AudioClip> clip)
{
    if (!m_audioSourceMusic) return;
    if (m_audioSourceMusic->isPlaying()) m_audioSourceMusic->Stop();
    m_audioSourceMusic->SetClip(std::move(clip));
    m_audioSourceMusic->Play();
}

void MenuManager::MusicPause()
{
    if (m_audioSourceMusic && m_audioSourceMusic->isPlaying()) m_audioSourceMusic->Pause();
}

void MenuManager::MusicResume()
{
    // Play goes on from the paused position; a source already playing is left alone.
    if (m_audioSourceMusic && !m_audioSourceMusic->isPlaying()) m_audioSourceMusic->Play();
}

void MenuManager::PlayClick()
{
    PlayEffect("click");
}

void MenuManager::PlayEffect(const std::string& name)
{
    if (!m_audioSourceSound) return;
    if (auto clip = Effect(name)) m_audioSourceSound->PlayOneShot(clip);
}
