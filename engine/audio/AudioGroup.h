#pragma once

namespace engine
{

/// The mixer's groups, each with its own volume over its voices: the songs, and everything else.
enum class AudioGroup
{
    Effects = 0,
    Music = 1,
};

} // namespace engine
