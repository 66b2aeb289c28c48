/*
 * Compares bytes with a published size and SHA-256 and words the first difference found, the size
 * first because it costs no hashing.
 */
#include "songs/SongFileCheck.h"

#include <cctype>
#include <openssl/evp.h>

std::string SongFileCheck::Sha256Hex(std::span<const std::uint8_t> bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The empty text of a failed digest equals no expected value, as Mismatch asks only for a
    // non-empty one, so a failure counts as a mismatch.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static const char* const HEX = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i)
    {
        // High half first: byte 0xAF gives "af".
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0xF];
    }
    return text;
}

std::string SongFileCheck::Mismatch(std::span<const std::uint8_t> bytes, std::int64_t expectedSize,
                                    const std::string& expectedSha256)
{
    if (expectedSize > 0 && static_cast<std::int64_t>(bytes.size()) != expectedSize)
        return "it is " + std::to_string(bytes.size()) + " bytes where the catalogue says " +
               std::to_string(expectedSize);
    if (expectedSha256.empty()) return {};
    std::string expected = expectedSha256;
    // Sha256Hex writes lowercase, so a value in capitals must be lowered to match.
    for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (Sha256Hex(bytes) != expected) return "its SHA-256 differs from the catalogue's";
    return {};
}
