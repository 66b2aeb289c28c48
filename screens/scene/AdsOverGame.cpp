#include "screens/scene/AdsOverGame.h"

#include "ads/AdHelper.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "game/RunPause.h"
#include "game/SnowGamePlayManager.h"

using Nuvari::Utils::AdHelper;
using GameState = SnowGamePlayManager::GameState;

void AdsOverGame::Update()
{
    const bool covered = AdHelper::IsInstanceValid() && AdHelper::Instance()->IsAdCoveringGame();
    SnowGamePlayManager* run = SnowGamePlayManager::Instance();
    const bool playing = run && run->m_gameState == GameState::PLAYING;
    if (covered && playing)
    {
        if (RunPause* pause = RunPause::Current()) pause->PauseGame();
        m_pausedRun = true;
    }
    else if (!covered && m_pausedRun)
    {
        m_pausedRun = false;
        if (RunPause* pause = RunPause::Current(); pause && run->m_gameState == GameState::PAUSE) pause->ResumeGame();
    }
    // A running run stops its song itself at the end of this frame, together with its clock; holding
    // the sound before would put the song behind the run.
    engine::Audio::Mixer().Hold(covered && !playing);
}

void AdsOverGame::OnDisable()
{
    engine::Audio::Mixer().Hold(false);
}
