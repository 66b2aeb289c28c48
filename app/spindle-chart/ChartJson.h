#pragma once

#include "chart/BinaryContentFile.h"
#include "chart/NoteData.h"

#include <string>
#include <vector>

namespace spindle_chart
{

/// The notes as a JSON array, one object per note in list order.
std::string NotesToJson(const std::vector<Nuvari::Data::NoteData>& notes);

/// Header and tracks of a parsed chart as a JSON object.
std::string FileToJson(const Nuvari::Synth::BinaryContent::BinaryContentFile& file);

} // namespace spindle_chart
