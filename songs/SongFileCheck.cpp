/*
 * Compares the bytes or the size of a song file with what the catalogue gives. Matches makes the
 * cheap size comparison first and hashes only when a digest is published. DownloadLimit turns the
 * same expected size into a cap for the transfer.
 */
#include "songs/SongFileCheck.h"

#include <algorithm>
#include <cctype>
#include <openssl/evp.h>

std::string SongFileCheck::Sha256Hex(std::span<const std::uint8_t> bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A failed digest gives an empty text, which Matches, comparing only with a non-empty one,
    // takes as a difference.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static const char* const HEX = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i)
    {
        // High half first: the byte 0x3A becomes "3a".
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0xF];
    }
    return text;
}

engine::Result<void> SongFileCheck::Matches(std::span<const std::uint8_t> bytes, std::int64_t expectedSize,
                                            const std::string& expectedSha256)
{
    SPINDLE_TRY(SizeMatches(bytes.size(), expectedSize));
    if (expectedSha256.empty()) return engine::Ok();
    std::string expected = expectedSha256;
    // Sha256Hex writes lowercase, so a digest published in capitals must be lowered before the
    // comparison.
    for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (Sha256Hex(bytes) != expected) return engine::Fail("its SHA-256 differs from the catalogue's");
    return engine::Ok();
}

engine::Result<void> SongFileCheck::SizeMatches(std::uintmax_t size, std::int64_t expectedSize)
{
    if (expectedSize <= 0 || size == static_cast<std::uintmax_t>(expectedSize)) return engine::Ok();
    return engine::Fail("it is " + std::to_string(size) + " bytes where the catalogue says " +
                        std::to_string(expectedSize));
}

std::size_t SongFileCheck::DownloadLimit(std::int64_t expectedSize, std::size_t otherwise)
{
    constexpr std::size_t MARGIN = 64 * 1024;
    if (expectedSize <= 0 || static_cast<std::uintmax_t>(expectedSize) >= otherwise) return otherwise;
    // With otherwise at 1000000, an expected size of 100000 gives 165536, and 980000 is capped at
    // 1000000.
    return std::min(static_cast<std::size_t>(expectedSize) + MARGIN, otherwise);
}
