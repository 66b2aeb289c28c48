#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A pool was asked for a key it does not hold: a mistake of the caller.
class PoolKeyError : public std::out_of_range
{
public:
    explicit PoolKeyError(std::string_view key)
        : std::out_of_range("The pool has no objects named \"" + std::string(key) + "\"")
    {
    }
};
