/*
 * Turns a chart file into notes and remembers how that went. LoadNodeData checks the name, reads
 * the file and passes its bytes to LoadContent, whose callbacks lead to OnNotes or OnError.
 * OnNotes hands the notes on and sets m_lastDelivered, which LoadNodeData reads right after
 * LoadContent returns to decide whether the file counts as delivered or failed. Both outcomes are
 * kept as a path with a file stamp, so a changed file is noticed.
 */
#include "game/NodeManager.h"

#include "chart/ChartFileName.h"
#include "chart/Difficulty.h"
#include "chart/NoteGeneration.h"
#include "engine/storage/DataFolder.h"
#include "foundation/Development.h"
#include "foundation/PlatformLog.h"
#include "game/SnowGamePlayManager.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace
{
/// The diagnostic description of a byte array: its size and first bytes.
std::string Describe(const NodeManager::Bytes& bytes)
{
    std::ostringstream out;
    out << "byte[" << bytes.size() << "]";
    const std::size_t shown = bytes.size() < 8 ? bytes.size() : 8;
    // The cast prints bytes as numbers, not characters: ten bytes 1 to 10 give "byte[10]
    // 1,2,3,4,5,6,7,8,...".
    for (std::size_t i = 0; i < shown; ++i) out << (i == 0 ? " " : ",") << static_cast<int>(bytes[i]);
    if (shown < bytes.size()) out << ",...";
    return out.str();
}

std::string ChartPath(const std::string& fileName)
{
    return engine::DataFolder::Get() + "/" + Nuvari::Data::ChartFileName(fileName);
}
} // namespace

// Both callbacks capture this, so they work only as long as this object stays alive at its
// address.
NodeManager::NodeManager()
    : m_callbackNoteData([this](std::vector<Nuvari::Data::NoteData> notes) { OnNotes(&notes); }),
      m_errorLog([this](const std::string& text) { OnError(text); })
{
}

// Describes a file without throwing. A missing file gets the default stamp, and two such stamps
// are equal, so a chart that stays missing is reported once and tried again when it appears.
NodeManager::FileStamp NodeManager::StampOf(const std::string& path)
{
    FileStamp stamp;
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return stamp;
    stamp.exists = true;
    stamp.size = std::filesystem::file_size(path, ec);
    stamp.changed = std::filesystem::last_write_time(path, ec);
    return stamp;
}

void NodeManager::LoadNodeData(const std::string& fileName)
{
    // Cleared before the early returns, so a refused, skipped or failed load reads as not
    // delivered.
    m_lastDelivered = false;
    if (auto safe = fileName.empty() ? engine::Ok() : engine::DataFolder::IsSafeFileName(fileName); !safe)
    {
        // The name comes from the catalogue or a download; it must not lead outside the data folder.
        PlatformLog::Error("Chart name \"" + fileName + "\" refused: " + safe.ErrorText());
        return;
    }
    const std::string path = ChartPath(fileName);
    // Taken before the file is read: if the file is rewritten meanwhile, the stored stamp is the
    // older one and the next comparison sees a change.
    const FileStamp stamp = StampOf(path);
    if (m_failedStamp && m_failedPath == path && *m_failedStamp == stamp) return;
    // Until this load delivers notes, the file counts as failed in its present state.
    m_failedPath = path;
    m_failedStamp = stamp;

    Development::Log("Load Content In:" + path, LogType::Log);
    const std::optional<Bytes> content = fileName.empty() ? LoadFile("") : LoadFile(path);
    if (!content)
    {
        PlatformLog::Error("Size Of File: no chart data at " + path);
        return;
    }
    // Replaced only after a successful read; a failed one leaves the previous chart's bytes here.
    data = *content;
    PlatformLog::Warning("Size Of File:" + std::to_string(data.size()) + " Data : " + Describe(data));
    LoadContent(data);
    PlatformLog::Info(Describe(data));
    // An error, an empty note list or an exception from LoadContent leaves the failure mark set
    // above in place.
    if (!m_lastDelivered) return;
    m_failedStamp.reset();
    m_deliveredPath = path;
    m_deliveredStamp = stamp;
}

bool NodeManager::IsDelivered(const std::string& fileName) const
{
    const std::string path = ChartPath(fileName);
    return m_deliveredStamp && m_deliveredPath == path && *m_deliveredStamp == StampOf(path);
}

std::optional<NodeManager::Bytes> NodeManager::LoadFile(const std::string& filePath)
{
    if (filePath.empty())
    {
        PlatformLog::Error("Null File");
        return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filePath, ec)) return std::nullopt;
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty array, not nullopt.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
}

void NodeManager::LoadContent(const Bytes& content)
{
    Nuvari::Data::NoteGeneration::LoadFileContent(content, m_difficulty, m_callbackNoteData, m_errorLog);
}

void NodeManager::SetDifficulty(Nuvari::Data::Difficulty difficulty)
{
    // Setting the same difficulty again keeps both stamps, so it causes no new parse.
    if (difficulty == m_difficulty) return;
    m_difficulty = difficulty;
    m_failedStamp.reset();
    m_deliveredStamp.reset();
}

void NodeManager::OnNotes(const std::vector<Nuvari::Data::NoteData>* notes)
{
    PlatformLog::Warning("Here is the result of Content Tool");
    PlatformLog::Warning("Each Note of content 2 important key are: <timeAppear>: Time It Appeare and  "
                         "<stingIndex>: line index (max=5 line)");
    if (!notes)
    {
        PlatformLog::Warning("Content load failed");
        return;
    }
    std::vector<NodeData> nodes;
    nodes.reserve(notes->size());
    std::ostringstream table;
    table << "ID\tIndex\t TimeAppear:";
    for (const Nuvari::Data::NoteData& note : *notes)
    {
        nodes.emplace_back(note.stringIndex, note.noteOrder, note.timeAppear);
        table << "\n" << note.noteOrder << "\t" << note.stringIndex << "\t" << note.timeAppear;
    }
    // An empty list leaves the receiver's earlier notes untouched and the load undelivered.
    if (!nodes.empty())
    {
        m_lastDelivered = true;
        if (m_noteSink)
            m_noteSink(std::move(nodes));
        else if (SnowGamePlayManager* controller = SnowGamePlayManager::Instance())
            controller->m_nodeData = std::move(nodes);
    }
    PlatformLog::Warning(table.str());
}

void NodeManager::OnError(const std::string& text)
{
    PlatformLog::Error("Error:" + text);
}
