#pragma once

#include <string>
#include <string_view>

namespace Nuvari::Data
{

/// The extension of a chart file wherever one is kept: the data folder's cache, the song server, the
/// shipped songs. The song's audio lies beside it with ".mp3" instead.
inline constexpr const char* CHART_EXTENSION = ".bin";

/// The name of the file a song's chart is kept in: the song's file base name (`m_name`) + ".bin".
inline std::string ChartFileName(std::string_view baseName)
{
    return std::string(baseName) + CHART_EXTENSION;
}

} // namespace Nuvari::Data
