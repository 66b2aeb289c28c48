#pragma once

#include <cstdint>

namespace Nuvari::Utils
{

/// The kinds of message on the bus. The game sends none yet; new kinds are added here.
enum class MessageBusType : std::int32_t
{
    NONE = 0,
};

} // namespace Nuvari::Utils
