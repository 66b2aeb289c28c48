#pragma once

#include <cstdlib>

namespace fuzz
{

/// Stops the run on a broken expectation so that libFuzzer keeps the input as a crash.
inline void Check(bool condition)
{
    if (!condition) std::abort();
}

} // namespace fuzz
