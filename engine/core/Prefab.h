#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>

namespace engine
{

class GameObject;

/// An object template: a name and a function that fills a fresh object of that name with its components
/// and children. Instantiate runs the function; Awake and OnEnable run once the whole copy is built.
class Prefab
{
public:
    using Builder = std::function<void(GameObject&)>;

    Prefab() = default;
    Prefab(std::string name, Builder build) : m_name(std::move(name)), m_build(std::move(build)) {}

    /// The name every copy gets (an object pool's key).
    const std::string& name() const { return m_name; }
    bool IsValid() const { return static_cast<bool>(m_build); }
    void Build(GameObject& target) const
    {
        if (m_build) m_build(target);
    }

private:
    std::string m_name;
    Builder m_build;
};

/// A new copy of `prefab` under `parent` (nullptr: a root of the active scene).
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
/// The same, placed at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent = nullptr);

} // namespace engine
