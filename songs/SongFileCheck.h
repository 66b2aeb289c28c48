#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Whether bytes are the file the catalogue published: its size and SHA-256, where the catalogue gives them.
/// A body cut short, or another song's file from a misconfigured server, differs in one or both.
class SongFileCheck
{
public:
    /// Lowercase hex SHA-256 of bytes.
    static std::string Sha256Hex(std::span<const std::uint8_t> bytes);
    /// Why bytes are not the published file, or empty when they are (or nothing is published to compare):
    /// `expectedSize` 0 and an empty `expectedSha256` check nothing.
    static std::string Mismatch(std::span<const std::uint8_t> bytes, std::int64_t expectedSize,
                                const std::string& expectedSha256);
};
