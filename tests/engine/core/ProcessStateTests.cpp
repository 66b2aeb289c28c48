/*
 * Checks that ProcessState hands out references to values it makes, and that Reset makes them
 * again in the same place. Reset also works through the held values and the OnReset actions in
 * reverse order of registration.
 */
#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// Cannot be assigned over, so a reset has to construct it anew in its old place.
struct Counter
{
    std::mutex lock; // neither copied nor moved
    int count = 0;
};
} // namespace

TEST(ProcessState, ResetMakesEveryValueAgainWhereTheModuleHoldsIt)
{
    engine::ProcessState state;
    int made = 0;
    std::string& text = state.Hold<std::string>([&made] {
        ++made;
        return std::string("first");
    });
    Counter& counter = state.Hold<Counter>();
    text = "changed";
    counter.count = 3;
    EXPECT_EQ(made, 1) << "made once, on first use";

    state.Reset();
    EXPECT_EQ(text, "first") << "the same reference sees the value made again";
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(made, 2);
    state.Reset();
    EXPECT_EQ(made, 3) << "each reset makes it again";
}

TEST(ProcessState, ResetGoesBackwardsSoWhatCameLaterLetsGoFirst)
{
    engine::ProcessState state;
    std::vector<std::string> steps;
    state.Hold<int>([&steps] {
        steps.push_back("folder");
        return 0;
    });
    // A store opened in the folder, and what closes it: it must close before the folder goes back.
    state.Hold<int>([&steps] {
        steps.push_back("store");
        return 0;
    });
    state.OnReset([&steps] { steps.push_back("close the store"); });
    // Making the two values already logged "folder" and "store"; clearing leaves just what Reset
    // itself does.
    steps.clear();

    state.Reset();
    EXPECT_EQ(steps, (std::vector<std::string>{"close the store", "store", "folder"}));
}
