/*
 * Keeps its state in inline static members, one copy program-wide.
 */
#pragma once

#include <functional>

class Fields
{
public:
    static inline constexpr int MOST = 2;
    static int Level() { return s_level; }

private:
    static inline int s_level = 1;
    static inline std::function<void(int)> s_observer;
};
