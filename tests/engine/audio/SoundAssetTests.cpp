#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine
{
namespace
{

// The game's effects are made by tools/sfx and committed; they must stay short, small and loadable.
TEST(SoundAssets, EveryEffectLoadsAndIsAShortMonoClip)
{
    const std::filesystem::path folder = std::filesystem::path(SPINDLE_SOURCE_DIR) / "assets" / "sounds";
    for (const char* name : {"throw", "hit", "miss", "click", "pop", "chime"})
    {
        const auto path = folder / (std::string(name) + ".wav");
        const auto loaded = AudioClip::FromFile(path, false);
        ASSERT_TRUE(loaded) << loaded.ErrorText();
        const std::shared_ptr<AudioClip> clip = *loaded;
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_TRUE(clip->SampleRate() == 22050 || clip->SampleRate() == 44100) << name;
        EXPECT_LE(clip->Length(), 1.5) << name;
        EXPECT_LE(std::filesystem::file_size(path), 70000u) << name;
    }
}

} // namespace
} // namespace engine
