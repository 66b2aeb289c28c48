/*
 * Checks the binary form of a replay: that encoding and decoding give back an equal Replay, that
 * long runs stay small, and that bad bytes end in an error with a message. Small builders make
 * events, Sample() joins them into a replay with many kinds of input, and most tests encode it,
 * change the bytes and decode again. Some files are assembled by hand, since the encoder can't be
 * made to write them. Those tests depend on the exact byte layout and must change along with it.
 */
#include "replay/ReplayCodec.h"

#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace
{
// The builders fill just the fields their kind uses and leave the rest at the defaults, because
// whole events are compared after decoding and a stray value in an unused field could be lost on
// the way.
ReplayEvent Pointer(std::uint32_t frame, ReplayEvent::Kind kind, float x, float y)
{
    ReplayEvent event;
    event.frame = frame;
    event.kind = kind;
    event.position = {x, y};
    return event;
}

ReplayEvent Key(std::uint32_t frame, ReplayEvent::Kind kind, engine::KeyCode key)
{
    ReplayEvent event;
    event.frame = frame;
    event.kind = kind;
    event.key = key;
    return event;
}

ReplayEvent Switch(std::uint32_t frame, ReplayEvent::Kind kind, bool on)
{
    ReplayEvent event;
    event.frame = frame;
    event.kind = kind;
    event.on = on;
    return event;
}

// The analogue value travels in position.x. Advert and reward events use this builder too, with
// the advert flags in control.
ReplayEvent PadEvent(std::uint32_t frame, ReplayEvent::Kind kind, std::uint8_t control, bool on, float value)
{
    ReplayEvent event;
    event.frame = frame;
    event.kind = kind;
    event.control = control;
    event.on = on;
    event.position.x = value;
    return event;
}

Replay Sample()
{
    using K = ReplayEvent::Kind;
    Replay replay;
    replay.gameVersion = "spindle-rush 1.0";
    replay.songId = 3;
    replay.songName = "Sunny Shores";
    // The two digests get different bytes, so that mixing them up would show.
    replay.chartDigest.fill(0xAB);
    replay.audioDigest.fill(0x12);
    replay.seed = 0xDEADBEEF;
    replay.audioOffsetMs = -120;
    replay.compensateLatency = false;
    replay.deviceLatency = 0.0213;
    replay.fixedStep = 1.0 / 60.0;
    replay.bestScoreBefore = 300;
    replay.score = 395;
    replay.stars = 3;
    replay.recordedAt = 1798990764;
    // Three steps cover 500 + 1 + 20 = 521 frames, numbered 0 to 520, so the PointerUp in frame
    // 520 sits in the very last one.
    replay.steps = {{500, 1.0 / 60.0}, {1, 0.0333}, {20, 1.0 / 60.0}};
    // Positions on the sixteenth-pixel grid and off it (autoplay's exact world-to-screen aim).
    replay.events = {
        Pointer(0, K::PointerDown, 360.0f, 640.0f),
        Pointer(0, K::PointerMove, 371.3125f, 640.0f),
        Pointer(7, K::PointerMove, 401.123456f, -3.3f),
        Pointer(9, K::Scroll, 0.0f, -3.0f),
        Key(9, K::KeyDown, engine::KeyCode::Escape),
        Key(10, K::KeyUp, engine::KeyCode::Escape),
        Switch(12, K::Focus, false),
        Switch(13, K::Focus, true),
        Switch(14, K::Pause, true),
        Pointer(15, K::Resize, 540.0f, 960.0f),
        PadEvent(16, K::PadButton, static_cast<std::uint8_t>(engine::PadButton::A), true, 0.0f),
        PadEvent(16, K::PadAxis, static_cast<std::uint8_t>(engine::PadAxis::LeftX), false, -0.75f),
        PadEvent(17, K::PadAdded, 0, false, 0.0f),
        PadEvent(18, K::PadRemoved, 0, true, 0.0f),
        PadEvent(19, K::Advert, ReplayEvent::ADVERT_COVERING | ReplayEvent::ADVERT_LOADING_REWARD, false, 0.0f),
        PadEvent(20, K::Reward, 0, false, 0.0f),
        PadEvent(21, K::Advert, 0, false, 0.0f),
        Pointer(520, K::PointerUp, 0.0f, 0.0f)};
    return replay;
}

engine::Result<Replay> Decode(const std::vector<std::uint8_t>& bytes)
{
    return ReplayCodec::Decode(bytes);
}
} // namespace

TEST(ReplayCodec, EveryFieldAndInputComesBackExactly)
{
    // The comparison covers the whole replay, so a field that is added to it but not encoded fails
    // here once Sample() gives it a value other than its default.
    const Replay replay = Sample();
    const auto decoded = Decode(ReplayCodec::Encode(replay));
    ASSERT_TRUE(decoded) << decoded.ErrorText();
    EXPECT_EQ(*decoded, replay);
    EXPECT_EQ(decoded->FrameCount(), 521u);
}

TEST(ReplayCodec, AThreeMinuteRunWithTheFingerMovingEveryFrameStaysSmall)
{
    Replay replay = Sample();
    replay.events.clear();
    replay.steps = {{3 * 60 * 60, 1.0 / 60.0}};
    for (std::uint32_t frame = 0; frame < 3 * 60 * 60; ++frame)
        replay.events.push_back(
            Pointer(frame, ReplayEvent::Kind::PointerMove, 360.0f + static_cast<float>(frame % 200), 400.0f));
    // The run has 3 × 60 × 60 = 10800 frames with a move in each, so 50 KiB leaves under five
    // bytes per move. Two raw floats would already take eight.
    const auto bytes = ReplayCodec::Encode(replay);
    EXPECT_LE(bytes.size(), 50u * 1024u);
    ASSERT_TRUE(Decode(bytes));
}

TEST(ReplayCodec, AThreeMinuteWindowRunOfMeasuredFramesStaysSmall)
{
    // A window's frames: each measured, a display's sixtieth give or take its jitter, in whole microseconds as
    // the recorder keeps them; the mouse moving every other frame.
    Replay replay = Sample();
    // No fixed step here: the length of each frame is measured and must be stored on its own.
    replay.fixedStep = 0.0;
    replay.events.clear();
    replay.steps.clear();
    // A fixed seed repeats the same jitter on each run, so the size doesn't vary between runs.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> jitter(-400, 400);
    for (std::uint32_t frame = 0; frame < 3 * 60 * 60; ++frame)
    {
        // Whole microseconds divided by 1e6, so a reader that makes the same division gets the
        // same double. With up to 400 either way, lengths run from 16267 to 17067.
        replay.steps.push_back({1, static_cast<double>(16667 + jitter(random)) / 1e6});
        if (frame % 2 == 0)
            replay.events.push_back(
                Pointer(frame, ReplayEvent::Kind::PointerMove, 200.0f + static_cast<float>(frame % 300), 400.0f));
    }
    replay.steps.push_back({1, 0.4}); // a stall
    const auto bytes = ReplayCodec::Encode(replay);
    // The 10800 measured lengths would need 86400 bytes as raw doubles, well over the limit, so
    // the encoder has to write them in a shorter form.
    EXPECT_LE(bytes.size(), 50u * 1024u);
    const auto decoded = Decode(bytes);
    ASSERT_TRUE(decoded) << decoded.ErrorText();
    EXPECT_EQ(*decoded, replay) << "every frame's length to the bit";
}

TEST(ReplayCodec, AReplayOfTheFirstFormatIsStillRead)
{
    // The first format wrote each step as its frame count and its length in eight bytes.
    Replay replay = Sample();
    replay.steps = {{5, 1.0 / 60.0}, {1, 0.0333}};
    replay.events.clear();
    // With no steps and no events the encoding ends in two counts of zero, one byte each. Cutting
    // them off leaves the bare header, to which the older step list is added by hand.
    Replay headerOnly = replay;
    headerOnly.steps.clear();
    std::vector<std::uint8_t> bytes = ReplayCodec::Encode(headerOnly);
    bytes.resize(bytes.size() - 2); // up to the step and event counts
    // The format number follows the four bytes of magic.
    bytes[4] = 1;
    bytes.push_back(2);
    for (const ReplayStep& step : replay.steps)
    {
        // One byte is enough for the frame count because 5 and 1 are both below 128, where a
        // variable-length number needs no second byte.
        bytes.push_back(static_cast<std::uint8_t>(step.frames));
        const auto bits = std::bit_cast<std::uint64_t>(step.seconds);
        // Lowest byte first: i = 0 writes bits 0 to 7 and i = 7 writes bits 56 to 63.
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    bytes.push_back(0); // no events
    const auto decoded = Decode(bytes);
    ASSERT_TRUE(decoded) << decoded.ErrorText();
    EXPECT_EQ(*decoded, replay);
}

TEST(ReplayCodec, ACutShortFileIsRefusedAtEveryLength)
{
    const auto bytes = ReplayCodec::Encode(Sample());
    // Runs from an empty file to one that lacks its last byte; the whole file is left out because
    // it must decode.
    for (std::size_t size = 0; size < bytes.size(); ++size)
    {
        const auto decoded = Decode({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)});
        ASSERT_FALSE(decoded) << size;
        EXPECT_FALSE(decoded.ErrorText().empty());
    }
}

TEST(ReplayCodec, DamagedAndHostileFilesGiveOneClearMessage)
{
    const auto good = ReplayCodec::Encode(Sample());
    // Where the step count sits: after the magic, the format and the header (decode to find it).
    const auto withByte = [&good](std::size_t at, std::uint8_t value) {
        // Works on a copy, so each damaged file differs from the good one in a single byte.
        auto bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto trailing = good;
    trailing.push_back(0);
    // Keeps the first six bytes of a good file, up to the version text, and writes the rest of the
    // header by hand. Numbers with a sign are stored zigzag, so song 3 becomes 0x06.
    auto huge = std::vector<std::uint8_t>(good.begin(), good.begin() + 6);
    huge.insert(huge.end(), {0x01, 'x', 0x06, 0x00});  // version "x", song 3, empty title
    huge.insert(huge.end(), 64 + 1 + 4, 0);            // digests, difficulty, seed
    huge.insert(huge.end(), {0x00, 0x01});             // offset, compensate
    huge.insert(huge.end(), 16, 0);                    // latency, step
    huge.insert(huge.end(), {0x00, 0x00, 0x00, 0x00}); // best, score, stars, date
    // A step count in groups of seven bits: four full groups and 0x0F on top give 4294967295.
    // Nothing follows it, so the reader has to compare the count with the bytes left before it
    // believes it.
    huge.insert(huge.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F});
    // says is a part of the expected message, so the wording around it may change freely.
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"another file", {'P', 'K', 3, 4, 0, 0, 0}, "not a replay file"},
        {"a newer format", withByte(4, Replay::FORMAT + 1), "newer version of the game"},
        {"format zero", withByte(4, 0), "damaged"},
        {"bytes after the end", trailing, "bytes after its end"},
        {"a count beyond the file", huge, "claims more"},
    };
    for (const Case& c : cases)
    {
        const auto decoded = Decode(c.bytes);
        ASSERT_FALSE(decoded) << c.name;
        EXPECT_NE(decoded.ErrorText().find(c.says), std::string::npos) << c.name << ": " << decoded.ErrorText();
    }
}

// An event is the distance in frames from the one before, a kind byte and its data. With the top
// bit of the kind set, the position follows as two raw floats; 0, 0, 0x80, 0x7F is infinity,
// lowest byte first. In the wrapping case the second distance is 2^64 - 1, which added to frame 2
// gives frame 1: inside the run, yet earlier than its predecessor. A check of the range alone
// would let it through.
TEST(ReplayCodec, InputsOutOfOrderOrRangeAreRefused)
{
    using K = ReplayEvent::Kind;
    // The event count, then the events, encoded by hand: the encoder itself never writes these.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> events = {
        {"after the last frame", {1, 0x05, static_cast<std::uint8_t>(K::KeyDown), 1}},
        {"an unknown kind", {1, 0x00, static_cast<std::uint8_t>(K::Count)}},
        {"an unknown key", {1, 0x00, static_cast<std::uint8_t>(K::KeyDown), 0xFE}},
        {"a switch that is neither on nor off", {1, 0x00, static_cast<std::uint8_t>(K::Focus), 7}},
        {"an endless position",
         {1, 0x00, static_cast<std::uint8_t>(0x80 | static_cast<int>(K::PointerDown)), 0, 0, 0x80, 0x7F, 0, 0, 0, 0}},
        {"a step that wraps around to an earlier frame",
         {2, 0x02, static_cast<std::uint8_t>(K::KeyDown), 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
          static_cast<std::uint8_t>(K::KeyDown), 1}},
        {"a zero window", {1, 0x00, static_cast<std::uint8_t>(K::Resize), 0, 0}},
    };
    Replay replay = Sample();
    replay.events.clear();
    // Five frames, so 0 to 4 are valid and the distance 0x05 in the first case is one too far.
    replay.steps = {{5, 1.0 / 60.0}};
    auto prefix = ReplayCodec::Encode(replay);
    prefix.pop_back(); // the event count 0
    // The prefix is complete up to the event count, so the event bytes decide whether the file is
    // refused.
    for (const auto& [name, event] : events)
    {
        auto bytes = prefix;
        bytes.insert(bytes.end(), event.begin(), event.end());
        const auto decoded = Decode(bytes);
        EXPECT_FALSE(decoded) << name;
    }
}

TEST(ReplayCodec, RandomBytesNeverCrashTheReader)
{
    std::mt19937 random(7);
    const auto good = ReplayCodec::Encode(Sample());
    for (int round = 0; round < 2000; ++round)
    {
        auto bytes = good;
        // Between one and eight bytes are overwritten, in turn: round 0 changes one, round 7
        // eight, round 8 one again.
        const int flips = 1 + round % 8;
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        const auto decoded = Decode(bytes);
        // A changed file may still decode, for instance when just the score was hit, so success is
        // accepted too. What counts is that the reader returns and that a refusal has a message.
        if (!decoded)
        {
            EXPECT_FALSE(decoded.ErrorText().empty());
        }
    }
}
