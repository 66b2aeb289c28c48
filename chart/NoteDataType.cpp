/*
 * Maps each note kind to its fixed display name.
 */
#include "chart/NoteDataType.h"

namespace Nuvari::Data
{

std::string_view ToString(NoteDataType type)
{
    switch (type)
    {
    case NoteDataType::Single: return "Single";
    case NoteDataType::Multi: return "Multi";
    case NoteDataType::Slash: return "Slash";
    case NoteDataType::Shake: return "Shake";
    }
    // Reached only by values outside the enumerators.
    return "Single";
}

} // namespace Nuvari::Data
