#pragma once

#include <string>

namespace engine
{

/// The message of the exception being handled (inside a catch block): what() for a std::exception,
/// else a stand-in, so a failure can be logged whatever was thrown.
std::string CurrentExceptionText();

} // namespace engine
