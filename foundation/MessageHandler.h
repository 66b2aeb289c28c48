#pragma once

#include "foundation/Message.h"

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

namespace Nuvari::Utils
{

/// A handler of bus messages that can be compared, so that it can be unsubscribed again: a free function,
/// or a member function bound to its object. Two handlers are equal when they name the same function of
/// the same object.
class MessageHandler
{
public:
    using Function = void (*)(const Message&);

    MessageHandler() = default;
    MessageHandler(Function function) // NOLINT: implicit, so Subscribe(kind, &OnScore) reads naturally
        : m_call(function), m_object(nullptr), m_method(typeid(Function))
    {
        static_assert(sizeof(Function) <= KEY_BYTES);
        std::memcpy(m_key.data(), &function, sizeof function);
    }
    template <class T>
    MessageHandler(T* object, void (T::*method)(const Message&))
        : m_call([object, method](const Message& m) { (object->*method)(m); }), m_object(object),
          m_method(typeid(method))
    {
        static_assert(sizeof(method) <= KEY_BYTES);
        std::memcpy(m_key.data(), &method, sizeof method);
    }

    /// An empty handler is skipped when messages are dispatched.
    explicit operator bool() const { return static_cast<bool>(m_call); }
    void operator()(const Message& message) const { m_call(message); }

    bool operator==(const MessageHandler& other) const
    {
        return m_object == other.m_object && m_method == other.m_method && m_key == other.m_key;
    }

private:
    static constexpr std::size_t KEY_BYTES = 2 * sizeof(void*);

    std::function<void(const Message&)> m_call;
    const void* m_object = nullptr;
    std::type_index m_method = typeid(void);
    std::array<unsigned char, KEY_BYTES> m_key{};
};

} // namespace Nuvari::Utils
