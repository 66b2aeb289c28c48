#pragma once

namespace engine::cli
{

/// The game's version ("0.1.0"), the one the build was configured with.
const char* Version();

} // namespace engine::cli
