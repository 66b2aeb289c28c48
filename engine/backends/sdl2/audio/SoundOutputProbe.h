#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine
{

/// Looks, before SDL is asked, for anything its audio drivers could open: a sound card's device files,
/// a sound server's socket or a program that starts one, an ALSA configuration that may name other
/// devices, or an audio setting in the environment. On a machine with none of them the device opens
/// SDL's silent driver at once instead of failing with ALSA first, whose shutdown waits about 100 ms
/// for its hot-plug thread. Any sign at all keeps SDL's own choice, so a machine with sound is unchanged.
class SoundOutputProbe
{
public:
    /// Where the probe looks: the environment, and the folder that stands for "/" (tests use their own).
    struct System
    {
        std::function<std::optional<std::string>(const char* name)> environment;
        std::filesystem::path root = "/";
    };

    /// The running machine.
    static System Machine();

    /// The first sign of a sound output found ("/dev/snd/pcmC0D0p", "PULSE_SERVER", ...), or none.
    static std::optional<std::string> FirstSign(const System& system = Machine());
};

} // namespace engine
