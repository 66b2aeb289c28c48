/*
 * Runs ArgParser over argument lists for one small made-up program and checks what it stored and
 * how it ended. Parse() binds the options to the fields of a Parsed, which the parser fills while
 * it reads; the outcome then says run, help, version or a usage error. The number reader is tested
 * by itself, without a parser.
 */
#include "engine/cli/ArgParser.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using engine::cli::ArgParser;
using Outcome = ArgParser::Outcome;

// What one parse left behind. The initial outcome is a placeholder that Parse() overwrites.
struct Parsed
{
    engine::Result<Outcome> outcome = Outcome::Run;
    bool flag = false;
    std::string file;
    std::vector<std::string> rest;
};

/// A program with a switch, a file option and one or two arguments.
Parsed Parse(const std::vector<std::string>& args)
{
    Parsed p;
    ArgParser parser("tool", "Usage: tool [--fast] [--file FILE] IN [OUT]\n");
    // The parser writes into p through these bindings, so p is declared first and outlives it.
    parser.Flag("--fast", p.flag).Value("--file", p.file).Positionals(p.rest, 1, 2);
    p.outcome = parser.Parse(args);
    return p;
}

TEST(ArgParser, ReadsOptionsInBothFormsAndArgumentsInOrder)
{
    const Parsed p = Parse({"in", "--file=a b", "--fast", "out"});
    ASSERT_EQ(p.outcome, Outcome::Run) << p.outcome.ErrorText();
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.file, "a b");
    EXPECT_EQ(p.rest, (std::vector<std::string>{"in", "out"}));

    // After "--" everything is an argument, so a file may be named "--help"; "-" alone is one too.
    const Parsed ended = Parse({"--file", "x", "-", "--", "--help"});
    ASSERT_EQ(ended.outcome, Outcome::Run) << ended.outcome.ErrorText();
    EXPECT_EQ(ended.rest, (std::vector<std::string>{"-", "--help"}));
}

TEST(ArgParser, HelpAndVersionWinWhereverTheyStand)
{
    // Help is answered even where the required IN is missing, as with "-h" alone.
    EXPECT_EQ(Parse({"in", "--help"}).outcome, Outcome::Help);
    EXPECT_EQ(Parse({"-h"}).outcome, Outcome::Help);
    EXPECT_EQ(Parse({"--version", "--bogus"}).outcome, Outcome::Version);
}

TEST(ArgParser, MistakesAreUsageErrorsThatNameWhatIsWrong)
{
    // `says` is the part of the message that must appear; the text around it is free to change.
    const struct
    {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"in", "--bogus"}, "unknown option '--bogus'"},
        {{"in", "-x"}, "unknown option '-x'"},
        {{"in", "--bogus=1"}, "unknown option '--bogus'"},
        {{"in", "--fast=yes"}, "'--fast' takes no value"},
        {{"in", "--file"}, "'--file' needs a value"},
        {{"in", "--file="}, "'--file' needs a value"},
        {{"in", "--file", "--fast"}, "'--file' needs a value"}, // never a file named "--fast"
        {{}, "missing argument"},
        {{"a", "b", "c"}, "unexpected argument 'c'"},
    };
    for (const auto& c : cases)
    {
        const Parsed p = Parse(c.args);
        EXPECT_FALSE(p.outcome) << c.says;
        EXPECT_NE(p.outcome.ErrorText().find(c.says), std::string::npos) << p.outcome.ErrorText();
    }
}

TEST(ArgParser, NumbersAreWholeAndInRange)
{
    int n = 0;
    // IntOption ties the name, target and range into a function that reads one text and reports
    // success or an error.
    const ArgParser::Apply read = engine::cli::IntOption("--port", n, 0, 65535);
    EXPECT_TRUE(read("8765"));
    EXPECT_EQ(n, 8765);
    // -1 and 65536 lie just outside either end; the others are not wholly digits, and the empty
    // text has none.
    for (const char* bad : {"-1", "65536", "12x", " 12", "1.5", ""})
        EXPECT_EQ(read(bad).ErrorText(),
                  "--port needs a whole number from 0 to 65535, not \"" + std::string(bad) + "\"")
            << bad;
    // Six refusals later the last good value still stands: a failed read does not touch its
    // target.
    EXPECT_EQ(n, 8765);
}
} // namespace
