/*
 * Loads audio through FileHelper's coroutine and checks what its callback receives: a clip for a
 * real MP3, a null pointer for bytes without audio. The component counts callbacks, and the
 * fixture runs frames by hand until that count leaves zero.
 */
#include "engine/core/Component.h"
#include "engine/web/WebRequest.h"
#include "songs/FileHelper.h"
#include "tests/songs/SongsTestSupport.h"

#include <chrono>

namespace
{
class ClipLoader : public engine::Component
{
public:
    void Load(const std::string& path)
    {
        StartCoroutine(FileHelper::LoadAutioClip(path, [this](std::shared_ptr<engine::AudioClip> clip) {
            // Counted apart from the result, because a null clip alone could not be told from a
            // callback that never ran.
            ++calls;
            result = std::move(clip);
        }));
    }
    int calls = 0;
    std::shared_ptr<engine::AudioClip> result;
};

class FileHelperTest : public SongsTest
{
protected:
    void RunUntilCalled(ClipLoader& loader)
    {
        // With 500 rounds of 20 ms waits, a missing callback ends in a failed count check after
        // some ten seconds, not in a hang.
        for (int i = 0; i < 500 && loader.calls == 0; ++i)
        {
            engine::WebRequest::WaitForWorker(std::chrono::milliseconds(20));
            engine.RunFrame();
        }
    }
};

TEST_F(FileHelperTest, ACachedMp3BecomesAClip)
{
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<ClipLoader>();
    loader->Load(std::string(SPINDLE_SOURCE_DIR) + "/assets/songs/SunnyShores_01.mp3");
    RunUntilCalled(*loader);
    ASSERT_EQ(loader->calls, 1);
    ASSERT_TRUE(loader->result);
    EXPECT_GT(loader->result->Length(), 10.0);
}

TEST_F(FileHelperTest, AFileWithoutAudioHandsOverNothing)
{
    WriteData("noise.mp3", {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'});
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<ClipLoader>();
    loader->Load(Data("noise.mp3"));
    RunUntilCalled(*loader);
    EXPECT_EQ(loader->calls, 1);
    EXPECT_FALSE(loader->result);
    EXPECT_EQ(CountLines(lines, "no audio found."), 1);
}
} // namespace
