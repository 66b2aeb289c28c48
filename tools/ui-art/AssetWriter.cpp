/*
 * Writes pictures as PNG files and keeps a record of each one that was saved, from which the
 * manifest is made at the end. Failed writes are collected as text, so a run goes on past them and
 * the final step gives the verdict on all of it. The contact sheet takes only pictures saved after
 * its path was set, so WriteSheetTo has to come before the first Save.
 */
#include "tools/ui-art/AssetWriter.h"

#include "foundation/Palette.h"
#include "tools/ui-art/PngFile.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace uiart
{
namespace
{

// Channels are expected in 0 to 1: 0.5 becomes 127.5, rounds to 128 and prints as 80. The buffer
// exactly fits the '#', eight digits and the closing null.
std::string HexOf(const engine::Color& c)
{
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(v * 255.0f)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

} // namespace

AssetWriter::AssetWriter(std::filesystem::path folder) : m_folder(std::move(folder)) {}

void AssetWriter::Save(const std::string& name, const Canvas& canvas, AssetInfo info)
{
    const std::string file = name + ".png";
    const std::string error = PngFile::Save(canvas.GetImage(), (m_folder / file).string());
    if (!error.empty())
    {
        m_errors.push_back(file + ": " + error);
        return;
    }
    m_entries.push_back({file, canvas.Width(), canvas.Height(), std::move(info)});
    if (!m_sheetPath.empty()) m_sheet.Add(canvas.GetImage());
}

void AssetWriter::WriteSheetTo(std::filesystem::path path)
{
    m_sheetPath = std::move(path);
}

bool AssetWriter::WriteText(const std::string& fileName, const std::string& text)
{
    std::ofstream out(m_folder / fileName, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // A failed open leaves the stream in error too, so this one test covers opening and writing.
    if (!out)
    {
        m_errors.push_back(fileName + ": cannot write");
        return false;
    }
    return true;
}

bool AssetWriter::Finish()
{
    // The ordered variant keeps keys as they were inserted, where plain json would sort them.
    nlohmann::ordered_json pictures = nlohmann::ordered_json::array();
    for (const Entry& entry : m_entries)
    {
        nlohmann::ordered_json item;
        item["file"] = entry.file;
        item["width"] = entry.width;
        item["height"] = entry.height;
        item["tint"] = entry.info.tint;
        if (entry.info.slice)
        {
            const Slice& s = *entry.info.slice;
            item["border"] = {{"left", s.left}, {"top", s.top}, {"right", s.right}, {"bottom", s.bottom}};
        }
        item["use"] = entry.info.use;
        pictures.push_back(std::move(item));
    }
    nlohmann::ordered_json manifest;
    manifest["reference_canvas"] = {{"width", 1080}, {"height", 1920}};
    manifest["pictures"] = std::move(pictures);

    nlohmann::ordered_json colours;
    for (const Palette::Entry& entry : Palette::ALL) colours[std::string(entry.name)] = HexOf(entry.color);

    // The result can be ignored, since WriteText has already added a failure to m_errors.
    WriteText("manifest.json", manifest.dump(2));
    WriteText("palette.json", colours.dump(2));
    if (!m_sheetPath.empty())
    {
        const std::string error = PngFile::Save(m_sheet.Compose(), m_sheetPath.string());
        if (!error.empty()) m_errors.push_back(m_sheetPath.string() + ": " + error);
    }
    return m_errors.empty();
}

} // namespace uiart
