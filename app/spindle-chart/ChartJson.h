#pragma once

#include "app/spindle-chart/JsonWriter.h"
#include "chart/BinaryContentFile.h"
#include "chart/NoteData.h"

#include <vector>

namespace spindle_chart
{

/// The notes as a JSON array, one object per note in list order.
void WriteNotesJson(const std::vector<Nuvari::Data::NoteData>& notes, JsonWriter& out);

/// Header and tracks of a parsed chart as a JSON object.
void WriteFileJson(const Nuvari::Synth::BinaryContent::BinaryContentFile& file, JsonWriter& out);

} // namespace spindle_chart
