/*
 * Decrypts a chart into MIDI bytes, then has a generator turn them into notes, relaying its result
 * or error text to the caller's callbacks.
 */
#include "chart/NoteGeneration.h"

#include "chart/ContentNoteGenerator.h"
#include "chart/CryptoHelper.h"

namespace Nuvari::Data
{

namespace
{

const INoteGenerator::ProgressCallback& IgnoreProgress()
{
    static const INoteGenerator::ProgressCallback ignore = [](float, const std::vector<NoteData>&) {};
    return ignore;
}

} // namespace

void NoteGeneration::LoadFileContent(std::span<const uint8_t> data, Difficulty difficulty,
                                     const std::function<void(std::vector<NoteData>)>& callbackNoteData,
                                     const std::function<void(const std::string&)>& errorLog,
                                     const Content::ChartKeySettings& settings)
{
    // A decryption failure throws here, before either callback can run. The generator only gets a
    // view of this buffer, which lives until the function returns.
    const std::vector<uint8_t> midi = Content::CryptoHelper::DeCryptContentFile(data, settings);
    ContentNoteGenerator generator;
    generator.GenerateNotes(
        midi, difficulty, IgnoreProgress(),
        [&](std::vector<NoteData> notes) {
            // Calling an empty std::function would throw, hence the check.
            if (callbackNoteData) callbackNoteData(std::move(notes));
        },
        [&](const std::string& text) {
            if (errorLog) errorLog(text);
        });
}

} // namespace Nuvari::Data
