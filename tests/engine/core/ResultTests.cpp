/*
 * Checks Result, which holds either a value or an error text, through small digit parsers that
 * fail on purpose. ParseDigit is the source of failures; CheckAll and ParseDigits hand them up,
 * one unchanged and one with context added.
 */
#include "engine/core/Result.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::Fail;
using engine::Result;

namespace
{
// Both the plain int and the Fail convert to the return type; '7' - '0' gives 7.
Result<int> ParseDigit(char c)
{
    if (c < '0' || c > '9') return Fail(std::string("not a digit: ") + c);
    return c - '0';
}

/// Passes the first failure up with SPINDLE_TRY and counts how far it got.
Result<void> CheckAll(const std::string& text, int& checked)
{
    for (char c : text)
    {
        // A failure returns from CheckAll here, before the count goes up: "98x7" leaves 2.
        SPINDLE_TRY(ParseDigit(c));
        ++checked;
    }
    return engine::Ok();
}

Result<std::vector<int>> ParseDigits(const std::string& text)
{
    std::vector<int> digits;
    for (char c : text)
    {
        auto digit = ParseDigit(c);
        // Puts the context in front of the digit's error text and turns a failed Result<int> into
        // a failed Result of a vector.
        if (!digit) return Fail("in \"" + text + "\": ", digit);
        digits.push_back(*digit);
    }
    return digits;
}
} // namespace

TEST(Result, CarriesEitherTheValueOrTheErrorText)
{
    Result<int> seven = ParseDigit('7');
    ASSERT_TRUE(seven.HasValue());
    EXPECT_EQ(*seven, 7);
    EXPECT_EQ(seven.ErrorText(), "");
    EXPECT_EQ(seven.ValueOr(-1), 7);

    Result<int> letter = ParseDigit('x');
    EXPECT_FALSE(letter);
    EXPECT_EQ(letter.ErrorText(), "not a digit: x");
    EXPECT_EQ(letter.ValueOr(-1), -1);
    // Asking a failure for its value throws; the cast to void marks the result as dropped on
    // purpose.
    EXPECT_THROW((void)letter.Value(), std::bad_variant_access);
}

TEST(Result, HandsAFailureUpWithItsContextAndStopsAtTheFirst)
{
    auto digits = ParseDigits("12a4b");
    ASSERT_FALSE(digits);
    // The text names a and not b, since parsing ended at the first bad character.
    EXPECT_EQ(digits.ErrorText(), "in \"12a4b\": not a digit: a");
    EXPECT_EQ(ParseDigits("305").ValueOr(std::vector<int>{}), (std::vector<int>{3, 0, 5}));

    int checked = 0;
    Result<void> failed = CheckAll("98x7", checked);
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.ErrorText(), "not a digit: x");
    EXPECT_EQ(checked, 2);

    checked = 0;
    EXPECT_TRUE(CheckAll("987", checked));
    EXPECT_EQ(checked, 3);
}

TEST(Result, HoldsMoveOnlyValuesAndConvertsWhatTheValueIsBuiltFrom)
{
    Result<std::unique_ptr<int>> owned = std::make_unique<int>(5);
    ASSERT_TRUE(owned);
    // A unique_ptr cannot be copied, so the Result is moved from to let its value out.
    std::unique_ptr<int> taken = std::move(owned).Value();
    EXPECT_EQ(*taken, 5);

    Result<std::string> text = "a literal";
    EXPECT_EQ(text->size(), 9u);
    Result<std::string> failedText = Fail("no text");
    EXPECT_EQ(std::move(failedText).ValueOr("fallback"), "fallback");

    // A failure of one type handed on as another keeps its text.
    Result<double> handedOn = Fail(ParseDigit('?'));
    EXPECT_EQ(handedOn.ErrorText(), "not a digit: ?");
}
