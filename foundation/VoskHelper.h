#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{
class Camera;
class Transform;
} // namespace engine

/// Scene, screen and formatting helpers shared by the screens.
class VoskHelper
{
public:
    /// The thousands separator of FormatScoreString.
    static constexpr const char* SCORE_FORMAT_SYMBOL = " ";
    /// A depth this large or larger in GetUIPosition means "keep the screen point's own depth".
    static constexpr float KEEP_DEPTH = 1000000.0f;

    /// True unless the platform reports no internet reachability at all.
    static bool IsOnline();
    /// The node's world position plus vOffset on camera's screen (pixels; z the depth).
    static engine::Vector3 GetScreenPosition(const engine::Transform& node, const engine::Camera& camera,
                                             const engine::Vector3& vOffset = engine::Vector3::zero());
    /// The node's screen point seen by fromCamera, back in the world through toCamera at depth fZ (or at the
    /// screen point's own depth when fZ is KEEP_DEPTH or more).
    static engine::Vector3 GetUIPosition(const engine::Transform& node, const engine::Camera& fromCamera,
                                         const engine::Camera& toCamera, float fZ = KEEP_DEPTH);
    /// A non-negative 64-bit number from a fresh random identifier and the clock's milliseconds.
    static std::int64_t GenerateUUID();
    /// Appends nScore with its digits grouped by three ("1 234 567"), then szSuffix.
    static void FormatScoreString(std::string& sOut, std::int64_t nScore, std::string_view szSuffix = {});

    /// The first T on a descendant of obj named name (exactly), each child's subtree searched before the
    /// next child; inactive objects count. nullptr when there is none.
    template <class T> static T* FindChildRecursive(const engine::GameObject* obj, std::string_view name)
    {
        if (!obj) return nullptr;
        for (std::size_t i = 0; i < obj->GetChildCount(); ++i)
        {
            const engine::GameObject* child = obj->GetChild(i);
            if (child->name() == name)
                if (T* found = child->GetComponent<T>()) return found;
            if (T* found = FindChildRecursive<T>(child, name)) return found;
        }
        return nullptr;
    }
};
