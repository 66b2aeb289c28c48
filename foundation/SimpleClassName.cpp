/*
 * Turns a runtime type into its demangled name and cuts off the enclosing scopes, falling back to
 * the raw type name when demangling fails.
 */
#include "foundation/SimpleClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Nuvari::Utils
{

std::string SimpleClassName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the pointer must release it with std::free.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // The last "::" outside template brackets starts the simple name.
    std::size_t start = 0;
    int depth = 0;
    // For "A::B<C::D>" start becomes 3, the inner "::" is skipped at depth 1, and "B<C::D>"
    // remains.
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        const char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
        {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace Nuvari::Utils
