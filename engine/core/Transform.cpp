/*
 * Computes world-space values from the local position, rotation and scale by recursing up the
 * parent chain on each call. A change to a parent therefore shows in its descendants at once, and
 * the cost grows with depth. World-space setters convert back to local values through the parent.
 * The hierarchy itself belongs to GameObject, and the parent and child methods here only translate
 * between objects and their transforms.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine
{
namespace
{
float SafeInverse(float v)
{
    // An axis scaled to zero cannot be inverted; giving 0 keeps infinities and NaN out of
    // InverseTransformPoint, which then returns 0 on that axis.
    return v != 0.0f ? 1.0f / v : 0.0f;
}
} // namespace

Transform* Transform::parent() const
{
    GameObject* p = m_gameObject.GetParent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const
{
    const Transform* p = parent();
    return p ? p->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition)
{
    const Transform* p = parent();
    m_localPosition = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const
{
    const Transform* p = parent();
    return p ? p->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& worldRotation)
{
    const Transform* p = parent();
    // Solves parent * local = world for the local rotation. Normalising keeps rounding errors from
    // building up over repeated calls.
    m_localRotation = p ? (p->rotation().Inverse() * worldRotation).normalized() : worldRotation;
}

Vector3 Transform::lossyScale() const
{
    const Transform* p = parent();
    // Multiplies scales per axis and ignores rotation, so it is only approximate when a rotated
    // object sits under a non-uniformly scaled parent.
    return p ? Vector3::Scale(p->lossyScale(), m_localScale) : m_localScale;
}

void Transform::SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation)
{
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const
{
    // Scale, then rotate, then move; InverseTransformPoint must undo these in reverse. With scale
    // 2, no rotation and position (1, 0, 0), the point (3, 0, 0) becomes (7, 0, 0) in the parent.
    const Vector3 inParent = m_localRotation * Vector3::Scale(m_localScale, localPoint) + m_localPosition;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const
{
    const Transform* p = parent();
    // The outermost parent is undone first, so the recursion runs before this transform's own
    // step. With the numbers from TransformPoint, (7 - 1) / 2 gives back 3.
    const Vector3 inParent = p ? p->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 unrotated = m_localRotation.Inverse() * (inParent - m_localPosition);
    const Vector3 inverseScale{SafeInverse(m_localScale.x), SafeInverse(m_localScale.y), SafeInverse(m_localScale.z)};
    return Vector3::Scale(inverseScale, unrotated);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp)
{
    const Vector3 direction = worldTarget - position();
    if (direction.sqrMagnitude() < 1e-12f) return; // looking at itself: keep the rotation
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    const Vector3 worldDelta = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(position() + worldDelta);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo)
{
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // The order of the product picks the axes: the turn on the right rotates about the object's
    // own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        m_localRotation = (m_localRotation * turn).normalized();
    else
        SetRotation(turn * rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    m_gameObject.SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

std::size_t Transform::childCount() const
{
    return m_gameObject.GetChildCount();
}

Transform* Transform::GetChild(std::size_t index) const
{
    GameObject* child = m_gameObject.GetChild(index);
    return child ? &child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const
{
    // "Holder/Buttons/ButtonHome" walks down one child name at a time.
    GameObject* at = &m_gameObject;
    while (at)
    {
        // For "Holder/Buttons" the slash is at 6: "Holder" is looked up and seven characters are
        // removed, leaving "Buttons". With no slash left, substr takes the whole rest and the loop
        // ends after that lookup. A missing child makes `at` null, which ends the walk with
        // nullptr.
        const std::size_t slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at ? &at->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // Starts at this transform, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

std::size_t Transform::GetSiblingIndex() const
{
    return m_gameObject.GetSiblingIndex();
}

void Transform::SetSiblingIndex(std::size_t index)
{
    m_gameObject.SetSiblingIndex(index);
}

void Transform::SetAsLastSibling()
{
    m_gameObject.SetSiblingIndex(SIZE_MAX);
}

} // namespace engine
