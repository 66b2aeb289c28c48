#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/BlockingGeometry.h"
#include "ui/RadiusTouchUI.h"

#include <vector>

namespace engine::ui
{
class Canvas;
class Graphic;
} // namespace engine::ui

/// The touch caster of one UI canvas: picks the single widget of its canvas that a touch belongs to,
/// counting each widget's touch margin (`RadiusTouchUI`, or the caster's global margin). It is not a
/// module of the event system itself: the scene's `RadiusRaycastHandler` asks every enabled caster and
/// hands on the best hit.
class RadiusRaycaster : public engine::ui::BaseRaycaster
{
public:
    using BlockingObjects = engine::ui::BlockingObjects;
    static constexpr int kNoEventMaskSet = -1;

    bool m_globalRadiusOverload = false;
    float m_globalRadiusOverloadX = 10.0f;
    float m_globalRadiusOverloadY = 10.0f;
    bool m_debugDrawTouchRadius = false;
    bool ignoreReversedGraphics = true;
    BlockingObjects blockingObjects = BlockingObjects::None;
    int m_BlockingMask = kNoEventMaskSet;

    engine::ui::Canvas* canvas() const;
    engine::Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    /// The module entry: does the caster pass only when the scene has no handler.
    void Raycast(const engine::ui::PointerEventData& eventData,
                 std::vector<engine::ui::RaycastResult>& resultAppendList) override;
    /// The caster pass: at most one hit record for this canvas.
    void RaycastManual(const engine::ui::PointerEventData& eventData,
                       std::vector<engine::ui::RaycastResult>& resultAppendList);

    /// The canvas pass: the best widget of `canvas` under the pointer, appended to `results`.
    static void Raycast(engine::ui::Canvas& canvas, const engine::Camera* eventCamera,
                        const engine::Vector2& pointerPosition, std::vector<engine::ui::Graphic*>& results,
                        const RadiusRaycaster& caster);
    /// Order of two widgets of one canvas; negative puts g1 first.
    static int CompareGraphics(const engine::ui::Graphic& g1, const engine::ui::Graphic& g2,
                               const engine::Camera* eventCamera, const engine::Vector2& pointerPosition,
                               const RadiusRaycaster& caster);
    /// Whether the pointer is on the widget's real rectangle; `bestDistances` gets the squared distance to
    /// it.
    static bool IsWithin(const engine::ui::Graphic& g, const engine::Camera* eventCamera,
                         const engine::Vector2& pointerPosition, const RadiusRaycaster* caster, float& bestDistances);
    /// The widget's rectangle in screen pixels measured from the top of the screen.
    static engine::Rect RectTransformToScreenSpace(engine::Transform& transform);

protected:
    bool registersWithEventSystem() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable engine::ui::Canvas* m_Canvas = nullptr;
    std::vector<engine::ui::Graphic*> m_RaycastResults;
    static inline std::vector<engine::ui::Graphic*> s_SortedGraphics;
};
