/*
 * Copies well-formed UTF-8 sequences unchanged and puts a replacement character in place of bytes
 * that fit none, so decoding never fails on bad text.
 */
#include "chart/Utf8Text.h"

namespace Nuvari::Synth::BinaryContent
{

namespace
{

constexpr const char* REPLACEMENT = "\xEF\xBF\xBD";

/// Length of the well-formed sequence at `at`, or 0 when it is ill-formed. Follows the table of
/// well-formed byte sequences of Unicode (no overlongs, no surrogates, nothing above U+10FFFF).
size_t WellFormedLength(std::span<const uint8_t> bytes, size_t at)
{
    const uint8_t lead = bytes[at];
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        // The second byte alone has a narrower range: E0 80 would be an overlong form and ED A0 a
        // surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return 0;
    if (at + length > bytes.size()) return 0;
    for (size_t i = 1; i < length; ++i)
    {
        const uint8_t next = bytes[at + i];
        const uint8_t min = i == 1 ? low : 0x80;
        const uint8_t max = i == 1 ? high : 0xBF;
        if (next < min || next > max) return 0;
    }
    return length;
}

} // namespace

std::string DecodeUtf8(std::span<const uint8_t> bytes)
{
    std::string text;
    // Enough for well-formed input; each replaced byte grows to three, so the string may still
    // reallocate.
    text.reserve(bytes.size());
    size_t at = 0;
    while (at < bytes.size())
    {
        const size_t length = WellFormedLength(bytes, at);
        if (length == 0)
        {
            text += REPLACEMENT;
            // Moving on by one byte lets the next one start a sequence of its own: E2 82 41 yields
            // two replacement characters and then "A".
            ++at;
            continue;
        }
        text.append(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
    }
    return text;
}

} // namespace Nuvari::Synth::BinaryContent
