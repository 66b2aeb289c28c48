#include "engine/backends/sdl2/audio/SdlAudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/backends/sdl2/audio/SoundOutputProbe.h"
#include "engine/backends/sdl2/audio/StderrCapture.h"
#include "engine/log/EngineLog.h"

#include <SDL.h>

namespace engine
{

Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::Open(AudioMixer& mixer, const SdlAudioOptions& options)
{
    auto device = std::make_unique<SdlAudioDevice>(Token{}, mixer);
    // With no sign of sound on the machine, nothing that SDL's drivers could open: the silent driver at once,
    // without the failed ALSA attempt, whose shutdown waits for its hot-plug thread (about 100 ms of the start-up).
    Result<void> opened = Fail("no sound card or sound server found");
    if (!options.driver.empty() || SoundOutputProbe::FirstSign())
    {
        // Without a sound card ALSA prints a page of errors before SDL gives up; hold them back and
        // drop them if we fall back anyway, since the one line below says what matters.
        StderrCapture capture;
        opened = device->TryOpen(options);
        capture.Release(opened ? "" : "ALSA lib ");
    }
    if (!opened && options.driver == "dummy")
        return Fail("Audio: cannot open the dummy output (" + opened.ErrorText() + ")");
    if (!opened)
    {
        SdlAudioOptions fallback = options;
        fallback.driver = "dummy";
        if (auto dummy = device->TryOpen(fallback); !dummy)
            return Fail("Audio: cannot open any output (" + opened.ErrorText() + "; dummy: " + dummy.ErrorText() + ")");
        EngineLog::Warning("Audio: no sound output (" + opened.ErrorText() +
                           "); carrying on silently with the dummy driver");
    }
    SDL_PauseAudioDevice(device->m_device, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice(Token, AudioMixer& mixer) : m_mixer(mixer) {}

SdlAudioDevice::~SdlAudioDevice()
{
    if (m_device) SDL_CloseAudioDevice(m_device); // waits for a running callback to return
    if (m_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<void> SdlAudioDevice::TryOpen(const SdlAudioOptions& options)
{
    if (m_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystemStarted = false;
    // A named driver overrides SDL_AUDIODRIVER from the environment; empty leaves SDL's choice to it.
    if (!options.driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, options.driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!options.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER); // later opens choose afresh
    if (!started) return Fail(SDL_GetError());
    m_subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = options.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = Uint16(options.bufferFrames);
    wanted.callback = &Callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // Only the rate may change: SDL converts anything else, and keeps our buffer size.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0)
    {
        Error error(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystemStarted = false;
        return error;
    }
    m_sampleRate = got.freq;
    m_channels = got.channels;
    m_bufferFrames = got.samples;
    const char* driver = SDL_GetCurrentAudioDriver();
    m_driver = driver ? driver : "unknown";
    // Before the first callback: the device starts paused.
    m_mixer.SetOutputFormat(m_sampleRate, m_channels);
    return Ok();
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int length)
{
    auto& device = *static_cast<SdlAudioDevice*>(self);
    const auto frames = std::size_t(length) / (sizeof(float) * std::size_t(device.m_channels));
    device.m_mixer.Mix(reinterpret_cast<float*>(stream), frames);
    device.m_framesConsumed.fetch_add(std::int64_t(frames), std::memory_order_relaxed);
    {
        // Taken so that a waiter between its check and its wait cannot miss this buffer.
        const std::lock_guard lock(device.m_consumedMutex);
    }
    device.m_consumedChanged.notify_all();
}

bool SdlAudioDevice::WaitForFramesConsumed(std::int64_t frames, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_consumedMutex);
    return m_consumedChanged.wait_for(lock, timeout, [&] { return FramesConsumed() >= frames; });
}

} // namespace engine
