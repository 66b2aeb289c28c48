#pragma once

#include "foundation/MessageBusType.h"

#include <any>
#include <utility>

namespace Nuvari::Utils
{

/// One message of the bus: its kind and an optional payload of any type.
class Message
{
public:
    Message() = default;
    explicit Message(MessageBusType type) : messageType(type) {}
    Message(MessageBusType type, std::any payload) : messageType(type), data(std::move(payload)) {}

    MessageBusType messageType = MessageBusType::NONE;
    std::any data;
};

} // namespace Nuvari::Utils
