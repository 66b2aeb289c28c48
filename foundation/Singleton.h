#pragma once

#include <memory>

namespace Nuvari::Utils
{

/// A plain object made with its parameterless constructor on first use and kept for the life of the
/// process. Main thread only: no lock is taken.
template <class T> class Singleton
{
public:
    static T& Instance()
    {
        if (!singleton) singleton = std::make_unique<T>();
        return *singleton;
    }
    static T& instance() { return Instance(); }

private:
    static inline std::unique_ptr<T> singleton;
};

} // namespace Nuvari::Utils
