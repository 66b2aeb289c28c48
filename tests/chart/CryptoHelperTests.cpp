/*
 * Pins chart encryption to cipher bytes made by outside tools, then follows encrypted charts
 * through the note loader. The CryptoHelper tests use fixed vectors, round trips, cut input and
 * changed secrets, so a change of key derivation, mode or padding shows up even when encryption
 * and decryption still agree with each other. The NoteGeneration tests call LoadFileContent, which
 * decrypts, parses and then runs either the notes callback or the error callback, while bad cipher
 * text and bad MIDI data leave it as exceptions.
 */
#include "chart/ChartErrors.h"
#include "chart/CryptoHelper.h"
#include "chart/MidiWriter.h"
#include "chart/NoteGeneration.h"
#include "tests/chart/ChartTestHelpers.h"

#include <gtest/gtest.h>
#include <string>

using chart_test::Bytes;
using Nuvari::ChartDecryptError;
using Nuvari::Content::ChartKeySettings;
using Nuvari::Content::CryptoHelper;

namespace
{

// Made outside this code base (Python hashlib for the key, `openssl enc -aes-256-cbc` for the cipher):
// the 14 header bytes of a MIDI file, and nothing at all, encrypted with the published chart secrets.
const std::vector<uint8_t> MIDI_HEADER_PLAIN = Bytes({'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0});
// Padding fills the last block: 14 plain bytes and 2 padding bytes give these 16.
const std::vector<uint8_t> MIDI_HEADER_CIPHER =
    Bytes({0x80, 0x10, 0x39, 0xf7, 0xed, 0x78, 0x6b, 0x39, 0xf3, 0xd8, 0xef, 0x6d, 0x59, 0xd2, 0x7c, 0xa3});
// Plain text of no bytes still encrypts to one block, made of padding alone, so an empty chart is
// 16 bytes long and not 0.
const std::vector<uint8_t> EMPTY_CIPHER =
    Bytes({0x05, 0x26, 0x8c, 0x81, 0x1c, 0xc9, 0x80, 0x59, 0x28, 0x4b, 0x33, 0x77, 0xb9, 0x09, 0xa8, 0x2d});

} // namespace

TEST(CryptoHelper, DecryptsChartsMadeWithThePublishedParameters)
{
    EXPECT_EQ(CryptoHelper::DeCryptContentFile(MIDI_HEADER_CIPHER), MIDI_HEADER_PLAIN);
    EXPECT_EQ(CryptoHelper::EnCryptContentFile(MIDI_HEADER_PLAIN), MIDI_HEADER_CIPHER);
    EXPECT_TRUE(CryptoHelper::DeCryptContentFile(EMPTY_CIPHER).empty());
}

TEST(CryptoHelper, RoundTripsWholeBlocksWithAnExtraPaddingBlock)
{
    // The sizes sit on both sides of a block boundary: 15 bytes grow to 16, but 16 grow to 32,
    // because a full last block is followed by a block of padding. 1000 bytes give 62 whole blocks
    // and a partial one, so 1008.
    for (size_t size : {1u, 15u, 16u, 32u, 1000u})
    {
        std::vector<uint8_t> plain(size);
        for (size_t i = 0; i < size; ++i) plain[i] = static_cast<uint8_t>(i * 7);
        const std::vector<uint8_t> cipher = CryptoHelper::EnCryptContentFile(plain);
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16) << size;
        EXPECT_EQ(CryptoHelper::DeCryptContentFile(cipher), plain) << size;
    }
}

TEST(CryptoHelper, RejectsInputThatIsNotWholeBlocks)
{
    // No bytes at all lack even the padding block, so this must throw, unlike EMPTY_CIPHER, which
    // decrypts to an empty result.
    EXPECT_THROW(CryptoHelper::DeCryptContentFile({}), ChartDecryptError);
    std::vector<uint8_t> cut(MIDI_HEADER_CIPHER.begin(), MIDI_HEADER_CIPHER.end() - 1);
    EXPECT_THROW(CryptoHelper::DeCryptContentFile(cut), ChartDecryptError);
}

TEST(CryptoHelper, TheKeyComesFromTheDigestOfThePassPhraseNotItsText)
{
    const std::string passPhrase = Nuvari::Content::GlobalKey::GetMidiKey();
    const std::vector<uint8_t> salt = Nuvari::Content::GlobalKey::GetMidiSalt();
    const auto* text = reinterpret_cast<const uint8_t*>(passPhrase.data());
    const std::vector<uint8_t> cipher =
        CryptoHelper::AES_Encrypt(MIDI_HEADER_PLAIN, std::span<const uint8_t>(text, passPhrase.size()), salt);
    EXPECT_NE(cipher, MIDI_HEADER_CIPHER);
    // A wrong key can by chance yield valid padding, about once in 256 tries. Phrase, salt and
    // plain text are fixed here, so the outcome is the same on each run and the throw can be
    // demanded.
    EXPECT_THROW(CryptoHelper::DeCryptContentFile(cipher), ChartDecryptError);
}

TEST(CryptoHelper, WrongSettingsDoNotGiveThePlainText)
{
    ChartKeySettings otherPhrase;
    otherPhrase.passPhrase = "not the chart pass phrase";
    ChartKeySettings otherSalt;
    otherSalt.salt = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
    for (const ChartKeySettings& settings : {otherPhrase, otherSalt})
    {
        // Bad padding almost always; if the padding happens to pass, the bytes are noise.
        try
        {
            // Each settings object changes one secret and keeps the other at its default, so
            // phrase and salt are each shown to matter. A throw and a different result both pass.
            EXPECT_NE(CryptoHelper::DeCryptContentFile(MIDI_HEADER_CIPHER, settings), MIDI_HEADER_PLAIN);
        }
        catch (const ChartDecryptError&)
        {
        }
    }
    // The settings are used both ways: a chart made with other secrets opens with them only.
    const std::vector<uint8_t> cipher = CryptoHelper::EnCryptContentFile(MIDI_HEADER_PLAIN, otherPhrase);
    EXPECT_EQ(CryptoHelper::DeCryptContentFile(cipher, otherPhrase), MIDI_HEADER_PLAIN);
}

TEST(NoteGeneration, LoadFileContentDecryptsAndGenerates)
{
    Nuvari::Synth::BinaryContent::MidiWriter writer;
    writer.AddTrack().Tempo(0, 500000).EndOfTrack();
    writer.AddTrack().NoteOn(960, 0, 74, 100).NoteOff(10, 0, 74).EndOfTrack();
    const std::vector<uint8_t> chart = CryptoHelper::EnCryptContentFile(writer.Bytes());

    std::vector<Nuvari::Data::NoteData> received;
    std::string error;
    // The callbacks write to locals by reference and the checks follow at once, so they must have
    // run by the time LoadFileContent returns.
    Nuvari::Data::NoteGeneration::LoadFileContent(
        chart, Nuvari::Data::Difficulty::Easy, [&](std::vector<Nuvari::Data::NoteData> notes) { received = notes; },
        [&](const std::string& text) { error = text; });
    ASSERT_EQ(received.size(), 1u);
    // 500000 microseconds per quarter note is 0.5 s, and 960 ticks are two quarter notes of 480
    // ticks, hence 1 s.
    EXPECT_FLOAT_EQ(received[0].timeAppear, 1.0f);
    EXPECT_EQ(error, "");
}

TEST(NoteGeneration, APaddingOnlyChartReportsAnEmptyMidiFile)
{
    bool completed = false;
    std::string error;
    // Decryption succeeds here and leaves no bytes, which is reported through the error callback
    // and not thrown.
    Nuvari::Data::NoteGeneration::LoadFileContent(
        EMPTY_CIPHER, Nuvari::Data::Difficulty::Easy, [&](std::vector<Nuvari::Data::NoteData>) { completed = true; },
        [&](const std::string& text) { error = text; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(error, "MIDI file is empty");
}

TEST(NoteGeneration, FailuresOfDecryptionAndParsingReachTheCaller)
{
    const auto noCallback = [](auto&&...) { FAIL() << "no callback may run"; };
    EXPECT_THROW(Nuvari::Data::NoteGeneration::LoadFileContent(Bytes({1, 2, 3}), Nuvari::Data::Difficulty::Easy,
                                                               noCallback, noCallback),
                 ChartDecryptError);
    // These bytes are encrypted properly, so decryption passes and the failure comes from the MIDI
    // parser.
    const std::vector<uint8_t> notMidi = CryptoHelper::EnCryptContentFile(Bytes({'R', 'I', 'F', 'F', 0, 0}));
    const auto messages = chart_test::ErrorMessagesOf([&] {
        Nuvari::Data::NoteGeneration::LoadFileContent(notMidi, Nuvari::Data::Difficulty::Easy, noCallback, noCallback);
    });
    EXPECT_EQ(messages, (std::vector<std::string>{"Midi Failed to Load!", "Not a valid midi file!"}));
}
