/*
 * Drops files into the inbox folder and checks what becomes of each while frames run: a message is
 * logged and moved to done, anything else with a message's name goes to bad with one line.
 * FirebaseManager::Instance() brings the listener to life, so a test calls it before it expects
 * delivery, and the last test shows files waiting until it exists and is active. Results are read
 * from the log and from where the files end up.
 */
#include "services/FirebaseManager.h"
#include "tests/services/ServicesTestSupport.h"

#include <filesystem>
#include <fstream>

using engine::LogLevel;
namespace fs = std::filesystem;

namespace
{
class MessagingTest : public ServicesTest
{
protected:
    MessagingTest()
    {
        inbox = fs::path(engine::DataFolder::Get()) / sdk::Messaging::INBOX;
        // Made up front, so a test can drop files before anything listens.
        fs::create_directories(inbox);
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the next frame can look at it.
    void Drop(const std::string& name, const std::string& text) { std::ofstream(inbox / name) << text; }

    fs::path inbox;
};
} // namespace

TEST_F(MessagingTest, AMessageDroppedIntoTheInboxIsDeliveredWhileTheGameRunsAndMovedToDone)
{
    FirebaseManager::Instance();
    Frames(6); // the inbox is empty for a while
    Drop("welcome.json", R"({"notification":{"title":"New song","body":"Play it now"},"from":"spindle-team",
        "link":"https://example.org/song/7","data":{"song":"7","gems":5}})");
    // A message with nothing to show is still moved to done, but adds no title line.
    Drop("quiet.json", R"({"data":{}})");
    Drop("notes.txt", "not for the inbox");
    EXPECT_TRUE(RunUntil([&] { return fs::exists(inbox / "done" / "welcome.json"); }, 10));
    const std::vector<std::string> expected = {
        "title: New song", "body: Play it now", "from: spindle-team", "link: https://example.org/song/7",
        "data:",           "  song: 7",         "  gems: 5"};
    const int title = IndexOf("title: New song");
    ASSERT_GE(title, 0);
    const auto texts = LogTexts();
    // Compares seven neighbouring lines from the title on, so a missing, extra or reordered line
    // fails. The number 5 is expected as plain text.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + title, texts.begin() + title + 7), expected);
    EXPECT_TRUE(fs::exists(inbox / "done" / "quiet.json"));
    EXPECT_TRUE(fs::exists(inbox / "notes.txt"));
    EXPECT_FALSE(fs::exists(inbox / "welcome.json"));
    EXPECT_EQ(CountContaining("title: "), 1);

    // The same name again does not replace the delivered one.
    Drop("welcome.json", R"({"from":"again"})");
    // Waits for the log line, since done/welcome.json exists already and would prove nothing about
    // the second message.
    EXPECT_TRUE(RunUntil([&] { return LoggedText("from: again"); }, 10));
    EXPECT_TRUE(fs::exists(inbox / "done" / "welcome-1.json"));
}

TEST_F(MessagingTest, AFileThatIsNoMessageGoesToBadWithOneLine)
{
    FirebaseManager::Instance();
    Drop("broken.json", "{\"notification\": ");
    // This is valid JSON, but a list: a message has to be an object.
    Drop("list.json", "[1, 2]");
    EXPECT_TRUE(RunUntil([&] { return fs::exists(inbox / "bad" / "list.json"); }, 10));
    EXPECT_TRUE(fs::exists(inbox / "bad" / "broken.json"));
    EXPECT_EQ(CountContaining("Push message broken.json is not a JSON message; moved to inbox/bad"), 1);
    EXPECT_EQ(CountContaining("Push message list.json is not a JSON message; moved to inbox/bad"), 1);
}

TEST_F(MessagingTest, AMessageTooBigIsRefusedUnreadWithOneLine)
{
    FirebaseManager::Instance();
    const std::string text = R"({"from":"big","data":{"pad":")";
    // The padding alone is as long as the limit, so the text around it takes the file over. The
    // JSON is otherwise well formed, which leaves size as the only ground for refusal.
    Drop("big.json", text + std::string(sdk::Messaging::MAX_MESSAGE_BYTES, 'x') + "\"}}");
    EXPECT_TRUE(RunUntil([&] { return fs::exists(inbox / "bad" / "big.json"); }, 100));
    EXPECT_EQ(CountContaining("Push message big.json cannot be read"), 1);
    EXPECT_EQ(CountContaining("larger than the limit of " + std::to_string(sdk::Messaging::MAX_MESSAGE_BYTES)), 1);
    EXPECT_FALSE(LoggedText("from: big"));
}

// Where inbox/done cannot be made (a file holds its name), a message stays in the inbox; it is still
// delivered, once, with one line, however often the inbox is looked at.
TEST_F(MessagingTest, AMessageThatCannotBeMovedIsDeliveredOnceWithOneLine)
{
    std::ofstream(inbox / "done") << "not a folder";
    // The folder for refused files is blocked as well, so broken.json also stays where it is and
    // must still be reported just once.
    std::ofstream(inbox / "bad") << "not a folder";
    FirebaseManager::Instance();
    Drop("once.json", R"({"from":"once"})");
    Drop("broken.json", "{");
    Frames(60 * 5); // ten looks at the inbox
    EXPECT_EQ(CountContaining("from: once"), 1);
    EXPECT_EQ(CountContaining("Push message once.json cannot be moved to inbox/done"), 1);
    EXPECT_EQ(CountContaining("Push message broken.json is not a JSON message"), 1);
    EXPECT_TRUE(fs::exists(inbox / "once.json"));
}

TEST_F(MessagingTest, TheTokenIsAnnouncedOnceAndNeverWritten)
{
    FirebaseManager::Instance();
    Frames(12);
    EXPECT_EQ(CountContaining("Firebase Received Registration Token: "), 1);
    EXPECT_TRUE(Logged("Firebase Received Registration Token: ", LogLevel::Info));
    const std::string token = engine::PlayerPrefs::GetString(sdk::Messaging::TOKEN_KEY);
    // The length is checked first, because the search below needs a real prefix: an empty one
    // would match every line.
    ASSERT_GE(token.size(), 16u);
    // Looking for the first eight characters also catches a token that was logged shortened.
    EXPECT_EQ(CountContaining(token.substr(0, 8)), 0);
}

TEST_F(MessagingTest, NothingIsTakenFromTheInboxWhileNobodyListens)
{
    Drop("waiting.json", R"({"from":"later"})");
    Frames(12);
    EXPECT_TRUE(fs::exists(inbox / "waiting.json"));
    auto* firebase = FirebaseManager::Instance();
    // Switching the object off stops the listening just as its absence did; the message stays in
    // place and is delivered once the object is active again.
    firebase->gameObject()->SetActive(false);
    Frames(12);
    EXPECT_TRUE(fs::exists(inbox / "waiting.json"));
    firebase->gameObject()->SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return LoggedText("from: later"); }, 10));
}
