/*
 * Converts key codes to names and back through one table indexed by the code. Reading a name
 * ignores case and also accepts a few aliases that KeyCodeName never returns.
 */
#include "engine/core/KeyCode.h"

#include <array>
#include <cctype>

namespace engine
{
namespace
{
constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(KeyCode::Count);

// The order must follow the KeyCode enumerators. Too many names fail to compile, but too few
// compile and leave empty names at the end.
constexpr std::array<std::string_view, KEY_COUNT> NAMES = {
    "None", "Escape", "Return", "Space", "Backspace", "Tab", "Up",  "Down", "Left", "Right", "F1", "F2", "F3",
    "F4",   "F5",     "F6",     "F7",    "F8",        "F9",  "F10", "F11",  "F12",  "0",     "1",  "2",  "3",
    "4",    "5",      "6",      "7",     "8",         "9",   "A",   "B",    "C",    "D",     "E",  "F",  "G",
    "H",    "I",      "J",      "K",     "L",         "M",   "N",   "O",    "P",    "Q",     "R",  "S",  "T",
    "U",    "V",      "W",      "X",     "Y",         "Z",   "-",   "=",    ",",    ".",     "/",  "`",  "Shift"};

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative char values other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::string_view KeyCodeName(KeyCode key)
{
    const auto index = static_cast<std::size_t>(key);
    return index < KEY_COUNT ? NAMES[index] : "None";
}

KeyCode KeyCodeFromName(std::string_view name)
{
    // Aliases come before the table: "back" gives Escape, whose name reads back as "Escape".
    if (EqualsIgnoreCase(name, "Back")) return KeyCode::Escape;
    if (EqualsIgnoreCase(name, "Enter")) return KeyCode::Return;
    if (EqualsIgnoreCase(name, "Grave") || EqualsIgnoreCase(name, "BackQuote")) return KeyCode::BackQuote;
    // Starts past None, which an unknown name yields anyway.
    for (std::size_t i = 1; i < KEY_COUNT; ++i)
        if (EqualsIgnoreCase(name, NAMES[i])) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

} // namespace engine
