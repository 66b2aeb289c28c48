#pragma once

#include <cstdint>
#include <string_view>

namespace Nuvari::Data
{

/// Kinds of notes; the generator makes only Single and Multi (held) notes.
enum class NoteDataType : int32_t
{
    Single = 0,
    Multi = 1,
    Slash = 2,
    Shake = 3
};

std::string_view ToString(NoteDataType type);

} // namespace Nuvari::Data
