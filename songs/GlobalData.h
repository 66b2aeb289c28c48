#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <map>
#include <string>

namespace Nuvari::Utils
{

/// Keeps its scene object alive across scene changes and unique by name: the first object of a name
/// lives for the whole run, a later one of the same name is destroyed as soon as this component wakes.
class GlobalData : public engine::Component
{
public:
    /// The surviving object of each name, for the whole process.
    static inline std::map<std::string, engine::WeakRef<engine::GameObject>> cache;

protected:
    void Awake() override;
};

} // namespace Nuvari::Utils
