#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Nuvari
{

/// The texts of the chart library's errors, as callers and tests match them.
inline constexpr const char* MIDI_FAILED_TO_LOAD = "Midi Failed to Load!";
inline constexpr const char* NOT_A_VALID_MIDI_FILE = "Not a valid midi file!";
inline constexpr const char* INVALID_TRACK = "Invalid track!";
inline constexpr const char* INVALID_VAR_INT = "Invalid Var Int";
inline constexpr const char* MIDI_FILE_IS_EMPTY = "MIDI file is empty";

/// Base of the errors the chart library raises itself (index and size errors are the standard ones).
class ChartError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A chart whose MIDI bytes break the file format ("Invalid Var Int", "Invalid track!", ...).
class MidiFormatError : public ChartError
{
public:
    using ChartError::ChartError;
};

/// "Midi Failed to Load!": raised by the reader around the failure that stopped it (nested).
class MidiLoadError : public ChartError
{
public:
    MidiLoadError() : ChartError(MIDI_FAILED_TO_LOAD) {}
};

/// Chart bytes that do not decrypt: empty, not whole blocks, or bad padding (wrong key, corrupt file).
class ChartDecryptError : public ChartError
{
public:
    using ChartError::ChartError;
};

/// Generation stopped: fewer than two tracks, or a note-off without an open note of its key.
class NoteGenerationError : public ChartError
{
public:
    using ChartError::ChartError;
};

/// The message of `error` followed by the messages of its nested causes, outermost first.
std::vector<std::string> ErrorChain(const std::exception& error);

} // namespace Nuvari
