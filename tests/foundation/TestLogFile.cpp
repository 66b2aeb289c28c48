#include "foundation/PlatformLog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{
// The suite logs into a file of its own, never into the player's data folder.
class TestLogFile : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_path = std::filesystem::temp_directory_path() / ("foundation-tests-" + std::to_string(::getpid()) + ".log");
        PlatformLog::SetFilePath(m_path.string());
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }

private:
    std::filesystem::path m_path;
};

// GoogleTest owns and deletes its environments.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new TestLogFile);
} // namespace
