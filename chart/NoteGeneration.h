#pragma once

#include "chart/ChartKeySettings.h"
#include "chart/Difficulty.h"
#include "chart/NoteData.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Nuvari::Data
{

/// The game's entry point into the chart library.
class NoteGeneration
{
public:
    /// Decrypts the chart file `data` and hands its notes of `difficulty` to `callbackNoteData`, or an
    /// error text ("MIDI file is empty") to `errorLog`. Decryption and parse failures are raised.
    static void LoadFileContent(std::span<const uint8_t> data, Difficulty difficulty,
                                const std::function<void(std::vector<NoteData>)>& callbackNoteData,
                                const std::function<void(const std::string&)>& errorLog,
                                const Content::ChartKeySettings& settings = {});
};

} // namespace Nuvari::Data
