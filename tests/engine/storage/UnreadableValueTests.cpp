/*
 * Checks how a stored value that cannot be used is kept: KeepUnreadableValue copies it to a new
 * key and returns that key's name. Values are written and read back through PlayerPrefs, on a
 * store opened in a temporary folder for each test. One test covers text, integer and float
 * values, the other a key that does not exist.
 */
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/UnreadableValue.h"
#include "tests/engine/log/EngineLogCapture.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ProcessStateGuard.h"

#include <functional>
#include <gtest/gtest.h>

using engine::PlayerPrefs;

namespace
{
class UnreadableValueTest : public ::testing::Test
{
protected:
    // m_folder is a member, so it exists before this body runs and its path can be used here.
    UnreadableValueTest() { PlayerPrefs::Open(m_folder.Path()); }

    TempFolder m_folder;
    ProcessStateGuard m_state;
};
} // namespace

TEST_F(UnreadableValueTest, TheCopyKeepsTheStoredTypeAndBytesAndEachRecoveryGetsAKeyOfItsOwn)
{
    struct Case
    {
        const char* what;
        std::function<void(const std::string& key)> store;
        // The getters pass a default that differs from the stored value, such as -1 against 42, so
        // a copy that is missing or changed its type does not pass.
        std::function<bool(const std::string& key)> holdsIt;
    };
    // 0xFF cannot occur in UTF-8. The length is given so that the NUL does not end the string.
    const std::string bytes("{\"m_gem\":\xff\0\xfe", 11);
    const Case cases[] = {
        {"a text that is not UTF-8", [&](const std::string& k) { ASSERT_TRUE(PlayerPrefs::SetString(k, bytes)); },
         [&](const std::string& k) { return PlayerPrefs::GetString(k) == bytes; }},
        {"an integer", [](const std::string& k) { ASSERT_TRUE(PlayerPrefs::SetInt(k, 42)); },
         [](const std::string& k) { return PlayerPrefs::GetInt(k, -1) == 42; }},
        {"a float", [](const std::string& k) { ASSERT_TRUE(PlayerPrefs::SetFloat(k, 4.5f)); },
         [](const std::string& k) { return PlayerPrefs::GetFloat(k, -1.0f) == 4.5f; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Removes the value and the copies of the case before, so each type starts with an empty
        // store.
        ASSERT_TRUE(PlayerPrefs::DeleteAll());
        c.store("SpindleRushData");
        const engine::Result<std::string> first = engine::KeepUnreadableValue("SpindleRushData");
        // Called again at once: a name built from the time in whole seconds alone would most
        // likely repeat and overwrite the first copy.
        const engine::Result<std::string> second = engine::KeepUnreadableValue("SpindleRushData");
        ASSERT_TRUE(first) << first.ErrorText();
        ASSERT_TRUE(second) << second.ErrorText();
        EXPECT_TRUE(first->starts_with("SpindleRushData.unreadable-")) << *first;
        EXPECT_NE(*first, *second);
        EXPECT_TRUE(c.holdsIt(*first));
        EXPECT_TRUE(c.holdsIt(*second));
        EXPECT_TRUE(c.holdsIt("SpindleRushData")) << "the value itself stays until a save replaces it";
    }
}

TEST_F(UnreadableValueTest, AValueThatIsNotThereIsAFailureThatSaysWhichKey)
{
    EngineLogCapture log;
    const engine::Result<std::string> kept = engine::KeepUnreadableValue("SpindleRushOptions");
    ASSERT_FALSE(kept);
    // Only the fixed part of the target key is compared, since what follows the prefix differs
    // from call to call.
    EXPECT_NE(kept.ErrorText().find("Cannot copy \"SpindleRushOptions\" to \"SpindleRushOptions.unreadable-"),
              std::string::npos)
        << kept.ErrorText();
}
