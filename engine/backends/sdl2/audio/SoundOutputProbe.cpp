#include "engine/backends/sdl2/audio/SoundOutputProbe.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// Settings that choose a driver or a device, or point a driver at a server or a configuration.
constexpr std::array<const char*, 7> ENVIRONMENT = {
    "SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER", "PIPEWIRE_REMOTE", "AUDIODEVICE", "ALSA_CONFIG_PATH", "ALSA_CARD"};

// Files whose presence alone is a sign: OSS devices, system-wide sound servers and sndio's sockets, ALSA's
// own configuration (it may define devices without a card), and the sound server libpulse starts on demand.
constexpr std::array<std::string_view, 7> FILES = {
    "dev/dsp",         "dev/audio", "run/pulse/native",  "var/run/pulse/native",
    "etc/asound.conf", "tmp/sndio", "usr/bin/pulseaudio"};

// Folders that are a sign when they hold anything: a sound card's devices, ALSA's configuration pieces.
constexpr std::array<std::string_view, 3> FOLDERS = {"dev/snd", "usr/share/alsa/alsa.conf.d", "etc/alsa/conf.d"};

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool HoldsAnything(const fs::path& folder)
{
    std::error_code error;
    const fs::directory_iterator first(folder, error);
    return !error && first != fs::directory_iterator();
}

std::string FromRoot(std::string_view path)
{
    std::string named(1, '/');
    named.append(path);
    return named;
}

// A path from the root: absolute ones given by the environment are taken inside it too.
fs::path Under(const fs::path& root, const std::string& path)
{
    return root / fs::path(path).relative_path();
}
} // namespace

SoundOutputProbe::System SoundOutputProbe::Machine()
{
    return {[](const char* name) -> std::optional<std::string> {
                const char* value = std::getenv(name);
                if (value == nullptr) return std::nullopt;
                return std::string(value);
            },
            "/"};
}

std::optional<std::string> SoundOutputProbe::FirstSign(const System& system)
{
    for (const char* name : ENVIRONMENT)
    {
        const std::optional<std::string> value = system.environment(name);
        if (value && !value->empty()) return name;
    }
    for (const std::string_view file : FILES)
    {
        if (Exists(system.root / file)) return FromRoot(file);
    }
    for (const std::string_view folder : FOLDERS)
    {
        if (HoldsAnything(system.root / folder)) return FromRoot(folder);
    }
    // The user's sound servers and ALSA configuration.
    if (const auto runtime = system.environment("XDG_RUNTIME_DIR"))
    {
        for (const char* socket : {"pulse/native", "pipewire-0"})
        {
            const fs::path path = Under(system.root, *runtime) / socket;
            if (Exists(path)) return "$XDG_RUNTIME_DIR/" + std::string(socket);
        }
    }
    if (const auto home = system.environment("HOME"))
    {
        for (const char* file : {".asoundrc", ".config/alsa/asoundrc"})
        {
            if (Exists(Under(system.root, *home) / file)) return "~/" + std::string(file);
        }
    }
    return std::nullopt;
}

} // namespace engine
