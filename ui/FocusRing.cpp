/*
 * Draws a two-tone frame around one button at a time: Follow drops the ring of the previous button
 * and builds a new one from two nested calls to Frame, each laying four bars. Weak references
 * remember the ring and its button between calls.
 */
#include "ui/FocusRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;

namespace
{
constexpr engine::Color DARK{0.04f, 0.05f, 0.12f, 1.0f};
constexpr engine::Color LIGHT{1.0f, 1.0f, 1.0f, 1.0f};

/// A frame `outset` units outside its parent's rectangle with bars `thickness` units thick.
void Frame(engine::GameObject* parent, const char* name, float outset, float thickness, const engine::Color& colour)
{
    engine::ui::RectTransform* frame = engine::ui::RectTransform::Create(parent, name, {0, 0});
    frame->StretchToParent();
    // The size delta adds to the parent's stretched size, so an outset of 12 makes the frame 24
    // units wider and taller.
    frame->SetSizeDelta({2.0f * outset, 2.0f * outset});
    struct Bar
    {
        Vector2 min, max, pivot, size;
    };
    // Each pivot lies on the edge its bar is anchored to, so thickness grows inward from the
    // frame's border.
    const Bar bars[] = {
        {{0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0}}, // left
        {{1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0}}, // right
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, thickness}}, // bottom
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, thickness}}, // top
    };
    for (const Bar& bar : bars)
    {
        engine::GameObject* object = engine::GameObject::Create("Bar", frame->gameObject());
        auto* image = object->AddComponent<engine::ui::Image>();
        image->SetColor(colour);
        image->raycastTarget = false;
        engine::ui::RectTransform& rect = image->rectTransform();
        rect.SetAnchors(bar.min, bar.max);
        rect.SetPivot(bar.pivot);
        rect.SetSizeDelta(bar.size);
        rect.SetAnchoredPosition({0, 0});
    }
}
} // namespace

void FocusRing::Follow(engine::ui::Button* button)
{
    engine::GameObject* on = button ? button->gameObject() : nullptr;
    // Repeated calls for the same button cost nothing, but a ring destroyed meanwhile is built
    // again.
    if (on == m_on.Get() && (on == nullptr || m_ring.Get() != nullptr)) return;
    if (engine::GameObject* old = m_ring.Get()) engine::Destroy(old);
    m_ring.Reset();
    m_on = on;
    if (!on) return;
    engine::ui::RectTransform* ring = engine::ui::RectTransform::Create(on, "FocusRing", {0, 0});
    ring->StretchToParent();
    // Dark spans 12 down to 5 units outside the button and light 5 down to 0, so they meet without
    // overlapping.
    Frame(ring->gameObject(), "Dark", OUTSET, 7.0f, DARK);
    Frame(ring->gameObject(), "Light", 5.0f, 5.0f, LIGHT);
    m_ring = ring->gameObject();
}
