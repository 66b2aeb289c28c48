#include "engine/core/Input.h"

#include <gtest/gtest.h>
#include <optional>

using engine::Input;
using engine::KeyClaim;
using engine::KeyCode;

namespace
{
/// The input of one frame in which Escape (and M) went down; the input is left as it was found.
class KeyClaimTest : public ::testing::Test
{
protected:
    KeyClaimTest() { Press(); }
    ~KeyClaimTest() override { Input::Reset(); }
    static void Press()
    {
        // Starts a new frame first, so that the press counts as new. Down and up then fall in the
        // same frame, and both can be asked about.
        Input::BeginFrame();
        Input::OnKeyDown(KeyCode::Escape);
        Input::OnKeyDown(KeyCode::M);
        Input::OnKeyUp(KeyCode::Escape);
        Input::OnKeyUp(KeyCode::M);
    }
};
} // namespace

TEST_F(KeyClaimTest, OnlyTheNewestClaimReadsItsKey)
{
    // Held in an optional so that the test can end the claim before the scope closes.
    std::optional<KeyClaim> below(KeyCode::Escape);
    EXPECT_TRUE(below->GetKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M)) << "other keys stay everyone's";
    {
        KeyClaim above(KeyCode::Escape);
        EXPECT_TRUE(above.GetKeyDown());
        EXPECT_FALSE(below->GetKeyDown());
    }
    EXPECT_FALSE(below->GetKeyDown()) << "the press went with the claim that ended in its frame";
    Press();
    EXPECT_TRUE(below->GetKeyDown()) << "the next press belongs to the claim beneath";
    below.reset();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "nor does it reach anyone else in this frame";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
    Press();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "without claims the key is everyone's again";
}

TEST_F(KeyClaimTest, AClaimOutlivingAResetLetsGoOfNothing)
{
    std::optional<KeyClaim> stale(KeyCode::Escape);
    Input::Reset(); // a new engine starts
    // The reset has dropped the old claim, so this press is open to everyone although the claim
    // object still exists.
    Press();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(stale->GetKeyDown());
    KeyClaim fresh(KeyCode::Escape);
    stale.reset();
    EXPECT_TRUE(fresh.GetKeyDown()) << "the stale claim's end takes no press and no claim along";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

// One taker per press, in the order they ask: a claim goes first, then whoever takes it first in the frame;
// nobody reads a taken press again in its frame, and the next press is anyone's again.
TEST_F(KeyClaimTest, EachPressHasOneTakerInTheOrderTheyAsk)
{
    EXPECT_TRUE(Input::TakeKeyDown(KeyCode::Escape)) << "the first to ask";
    EXPECT_FALSE(Input::TakeKeyDown(KeyCode::Escape)) << "a second taker in the same frame";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M)) << "other keys stay everyone's";

    Press();
    {
        KeyClaim claim(KeyCode::Escape);
        EXPECT_FALSE(Input::TakeKeyDown(KeyCode::Escape)) << "a claimed key is the claim's to take";
        EXPECT_TRUE(claim.GetKeyDown()) << "reading is not taking";
        EXPECT_TRUE(claim.TakeKeyDown());
        EXPECT_FALSE(claim.TakeKeyDown()) << "once a press";
        EXPECT_FALSE(claim.GetKeyDown());
    }
    EXPECT_FALSE(Input::TakeKeyDown(KeyCode::Escape));

    Press();
    {
        KeyClaim claim(KeyCode::Escape);
        EXPECT_TRUE(claim.GetKeyDown());
    } // ends in the press's frame without taking it: the press goes with it
    EXPECT_FALSE(Input::TakeKeyDown(KeyCode::Escape));

    Press();
    EXPECT_TRUE(Input::TakeKeyDown(KeyCode::Escape)) << "the next press is anyone's again";
}
