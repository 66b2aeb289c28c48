#pragma once

#include "engine/core/Result.h"

#include <cstddef>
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
    /// Whether bytes are the published file (also when nothing is published to compare: `expectedSize` 0
    /// and an empty `expectedSha256` check nothing); an error saying how they differ when they are not.
    static engine::Result<void> Matches(std::span<const std::uint8_t> bytes, std::int64_t expectedSize,
                                        const std::string& expectedSha256);
    /// Whether a file of `size` bytes can be the published one of `expectedSize` (0: none published); an
    /// error saying why not. Checked on disk before a file is read, so a huge file in the cache is never
    /// read whole.
    static engine::Result<void> SizeMatches(std::uintmax_t size, std::int64_t expectedSize);
    /// The most a download of a file whose catalogue size is `expectedSize` may bring: that size with a small
    /// margin (a file a little off is read and refused with its size), else `otherwise`.
    static std::size_t DownloadLimit(std::int64_t expectedSize, std::size_t otherwise);
};
