#pragma once

#include "foundation/FoundationProcessState.h"

#include <memory>

namespace Nuvari::Utils
{

/// A plain object made with its parameterless constructor on first use and kept for the life of the
/// process (the foundation's state holds it, so a test's instance goes with the foundation's reset). Main
/// thread only: no lock is taken.
template <class T> class Singleton
{
public:
    static T& Instance()
    {
        static std::unique_ptr<T>& singleton = foundation::ModuleState().Hold<std::unique_ptr<T>>();
        if (!singleton) singleton = std::make_unique<T>();
        return *singleton;
    }
    static T& instance() { return Instance(); }
};

} // namespace Nuvari::Utils
