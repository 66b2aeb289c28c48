#pragma once

#include "tools/ui-art/Canvas.h"
#include "tools/ui-art/ContactSheet.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace uiart
{

/// Nine-slice borders in pixels: the edges that keep their size when the picture is stretched.
struct Slice
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// What the game needs to know about a picture besides its pixels.
struct AssetInfo
{
    std::string use;            ///< one line on where the picture goes
    bool tint = false;          ///< white artwork meant to be coloured by the toolkit
    std::optional<Slice> slice; ///< present for nine-slice pictures
};

/// Saves pictures into the output folder and lists them in manifest.json, next to palette.json.
class AssetWriter
{
public:
    explicit AssetWriter(std::filesystem::path folder);

    /// Saves `name`.png; a failure is remembered and reported by `Errors`.
    void Save(const std::string& name, const Canvas& canvas, AssetInfo info);
    /// Also collects every picture on a contact sheet, written to `path` by `Finish`.
    void WriteSheetTo(std::filesystem::path path);
    /// Writes manifest.json and palette.json; false when anything failed on the way.
    bool Finish();

    const std::vector<std::string>& Errors() const { return m_errors; }
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry
    {
        std::string file;
        int width = 0;
        int height = 0;
        AssetInfo info;
    };

    bool WriteText(const std::string& fileName, const std::string& text);

    std::filesystem::path m_folder;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_errors;
    std::filesystem::path m_sheetPath;
    ContactSheet m_sheet;
};

} // namespace uiart
