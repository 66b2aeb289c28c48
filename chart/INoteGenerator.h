#pragma once

#include "chart/Difficulty.h"
#include "chart/NoteData.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Nuvari::Data
{

/// Turns chart MIDI bytes into the notes of one difficulty, reporting through callbacks (each may be empty).
class INoteGenerator
{
public:
    using ProgressCallback = std::function<void(float progress, const std::vector<NoteData>& notes)>;
    using CompleteCallback = std::function<void(std::vector<NoteData> notes)>;
    using ErrorCallback = std::function<void(const std::string& text)>;

    virtual ~INoteGenerator() = default;

    virtual void GenerateNotes(std::span<const uint8_t> source, Difficulty difficulty,
                               const ProgressCallback& OnProgress, const CompleteCallback& OnComplete,
                               const ErrorCallback& OnError) = 0;
};

} // namespace Nuvari::Data
