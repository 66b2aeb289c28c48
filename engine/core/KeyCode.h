#pragma once

#include <cstdint>
#include <string_view>

namespace engine
{

/// The keys the game reads. Escape doubles as the phone's back button.
enum class KeyCode : std::uint8_t
{
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    /// The key left of 1 (grave and tilde on a US keyboard), wherever the layout puts its character.
    BackQuote,
    Shift, // either Shift key
    Count
};

/// The key's name as scripts and logs write it ("Escape", "F11", "M", "0", "Space").
std::string_view KeyCodeName(KeyCode key);
/// The key for a name, case-insensitive; also accepts the printable character itself ("m", "5", "/")
/// "Back" for Escape and "Grave" for the key left of 1. KeyCode::None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);

} // namespace engine
