#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Nuvari::Synth::BinaryContent
{

/// Decodes bytes as UTF-8 the lenient way: each ill-formed sequence becomes U+FFFD, so the result is
/// always valid UTF-8 (meta texts of charts are arbitrary bytes).
std::string DecodeUtf8(std::span<const uint8_t> bytes);

} // namespace Nuvari::Synth::BinaryContent
