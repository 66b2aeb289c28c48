#pragma once

#include "engine/core/Result.h"

#include <cstddef>
#include <string>

namespace engine
{

/// The whole of the regular file at path, when it holds at most maxBytes. A folder, a device or a pipe is
/// refused without reading, so is a file whose size on disk is already beyond the limit; a file that grows
/// while it is read is read no further than one byte past the limit. The error names the file.
Result<std::string> ReadFileWithin(const std::string& path, std::size_t maxBytes);

} // namespace engine
