#pragma once

#include "chart/Difficulty.h"
#include "chart/NoteData.h"
#include "foundation/TSingleton.h"
#include "game/NodeData.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Loads the chart of the current song from the writable folder and hands the notes of the run's
/// difficulty (`Easy` unless the player chose another) to the game controller as `NodeData`.
class NodeManager : public TSingleton<NodeManager>
{
public:
    using Bytes = std::vector<std::uint8_t>;

    NodeManager();

    /// Reads writable folder + "/" + fileName + ".bin", generates its notes and, when there are any,
    /// makes them the controller's `m_nodeData`. Chart errors propagate. A file that failed once is
    /// parsed again only after it has changed, so a retry every frame costs one file-status check.
    void LoadNodeData(const std::string& fileName);
    /// The whole file; none when it does not exist, or (with "Null File" logged) for an empty path.
    static std::optional<Bytes> LoadFile(const std::string& filePath);
    /// Generates the notes of the run's difficulty from the encrypted chart bytes through the two callbacks.
    void LoadContent(const Bytes& content);
    /// The difficulty whose band of the chart becomes the notes; `Easy` until set. A new difficulty makes
    /// the next LoadNodeData read the chart again.
    void SetDifficulty(Nuvari::Data::Difficulty difficulty);

    /// Where the notes go; the controller's `m_nodeData` when left unset.
    void SetNoteSink(std::function<void(std::vector<NodeData>)> sink) { m_noteSink = std::move(sink); }
    /// Whether the last LoadNodeData delivered notes.
    bool LastLoadDelivered() const { return m_lastDelivered; }
    /// Whether the notes of fileName's chart, as the file stands now, were delivered already: a caller
    /// that waits for the song's audio need not read, decrypt and log the chart again every frame.
    bool IsDelivered(const std::string& fileName) const;

    /// The bytes of the chart file read last.
    Bytes data;

private:
    /// What a chart file looked like when it was read: it exists, its size and its change time.
    struct FileStamp
    {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed{};
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const std::string& path);

    void OnNotes(const std::vector<Nuvari::Data::NoteData>* notes);
    void OnError(const std::string& text);

    std::function<void(std::vector<Nuvari::Data::NoteData>)> m_callbackNoteData;
    std::function<void(const std::string&)> m_errorLog;
    std::function<void(std::vector<NodeData>)> m_noteSink;
    bool m_lastDelivered = false;
    Nuvari::Data::Difficulty m_difficulty = Nuvari::Data::Difficulty::Easy;
    // The file whose last load failed, as it was then: the next call skips it while it is unchanged.
    std::string m_failedPath;
    std::optional<FileStamp> m_failedStamp;
    // The file whose notes were delivered last, as it was then.
    std::string m_deliveredPath;
    std::optional<FileStamp> m_deliveredStamp;
};
