// Feeds arbitrary text to the headless input script parser (the --input FILE of a headless run).
// A refusal must come back as an error that names the source.

#include "engine/backends/headless/InputScript.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <string_view>

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto script = engine::InputScript::Parse(text, "fuzz.txt");
    if (!script) Check(script.ErrorText().starts_with("fuzz.txt:"));
    return 0;
}
