/*
 * Runs SoundOutputProbe::FirstSign against a made-up machine, so the result does not depend on the
 * sound setup of the real one. Each case lists environment variables and files; the test builds
 * the files under a temporary root, answers variable lookups from the case's map, and compares the
 * sign returned with the expected one. The folder is made before each case and removed after it.
 */
#include "engine/backends/sdl2/audio/SoundOutputProbe.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

struct SignCase
{
    // Serves as the test's name and as part of its folder's name, so it must be unique and made of
    // letters and digits only, as GoogleTest requires.
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> files; // under the stand-in root; a trailing '/' makes an empty folder
    // The exact text FirstSign returns, or nullopt when the machine shows no sign of sound output.
    std::optional<std::string> sign;
};

class SoundOutputProbeTest : public ::testing::TestWithParam<SignCase>
{
protected:
    void SetUp() override
    {
        // The process id and the case name together keep cases apart even when several run at
        // once.
        m_root = fs::temp_directory_path() / ("sound-probe-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::create_directories(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
};

// The machine without sound has only what every Debian system has (libpulse's client settings, an empty
// /dev/snd); each sign on its own is enough for SDL's own choice.
TEST_P(SoundOutputProbeTest, FindsTheFirstSignOfASoundOutput)
{
    const SignCase& c = GetParam();
    // Present in all the cases, so none of these may count as a sign by itself; the case named
    // Nothing has no more than this.
    std::vector<std::string> files = {"etc/pulse/client.conf", "dev/snd/", "run/user/1000/"};
    files.insert(files.end(), c.files.begin(), c.files.end());
    for (const std::string& file : files)
    {
        // Entries must not begin with a slash: joining an absolute path would replace the root and
        // point at the real machine.
        const fs::path path = m_root / file;
        if (file.back() == '/')
            fs::create_directories(path);
        else
        {
            // Opening a stream creates the file but not the folders above it.
            fs::create_directories(path.parent_path());
            std::ofstream(path) << "";
        }
    }
    SoundOutputProbe::System system;
    system.root = m_root;
    // Answers only from the case's map, so a variable set in the shell that runs the tests has no
    // effect. An unlisted name gives nullopt, while one listed as empty gives an empty string;
    // EmptySettingIsNone relies on that difference.
    system.environment = [&c](const char* name) -> std::optional<std::string> {
        const auto found = c.environment.find(name);
        if (found == c.environment.end()) return std::nullopt;
        return found->second;
    };
    EXPECT_EQ(SoundOutputProbe::FirstSign(system), c.sign);
}

const std::map<std::string, std::string> USER = {{"HOME", "/home/player"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}};

std::map<std::string, std::string> UserWith(const std::string& name, const std::string& value)
{
    // A copy, so the shared USER map stays as it is for the other cases.
    auto environment = USER;
    environment[name] = value;
    return environment;
}

// The extra cases each add one sign to the common files, so a failure points to the check
// concerned. Signs found under the user's folders are expected in the short form, with ~ or
// $XDG_RUNTIME_DIR, not as the full path. NoUserFolders has neither HOME nor XDG_RUNTIME_DIR set,
// and the probe must cope with that.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundOutputProbeTest,
    ::testing::Values(
        SignCase{"Nothing", USER, {}, std::nullopt},
        SignCase{"ASoundCard", USER, {"dev/snd/pcmC0D0p", "dev/snd/controlC0"}, "/dev/snd"},
        SignCase{"UserPulseServer", USER, {"run/user/1000/pulse/native"}, "$XDG_RUNTIME_DIR/pulse/native"},
        SignCase{"UserPipeWire", USER, {"run/user/1000/pipewire-0"}, "$XDG_RUNTIME_DIR/pipewire-0"},
        SignCase{"SystemPulseServer", USER, {"run/pulse/native"}, "/run/pulse/native"},
        SignCase{"PulseStartedOnDemand", USER, {"usr/bin/pulseaudio"}, "/usr/bin/pulseaudio"},
        SignCase{"OssDevice", USER, {"dev/dsp"}, "/dev/dsp"},
        SignCase{"AlsaConfiguration", USER, {"etc/asound.conf"}, "/etc/asound.conf"},
        SignCase{"AlsaPlugins", USER, {"usr/share/alsa/alsa.conf.d/50-pipewire.conf"}, "/usr/share/alsa/alsa.conf.d"},
        SignCase{"UsersAlsaConfiguration", USER, {"home/player/.asoundrc"}, "~/.asoundrc"},
        SignCase{"DriverChosen", UserWith("SDL_AUDIODRIVER", "disk"), {}, "SDL_AUDIODRIVER"},
        SignCase{"RemoteServer", UserWith("PULSE_SERVER", "tcp:speaker"), {}, "PULSE_SERVER"},
        SignCase{"EmptySettingIsNone", UserWith("AUDIODEV", ""), {}, std::nullopt},
        SignCase{"NoUserFolders", {}, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
