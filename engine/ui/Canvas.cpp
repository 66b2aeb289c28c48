/*
 * Lays out, collects and draws the widget trees of canvases. Enabling a canvas puts it in a shared
 * list and in the render registry; a pass then starts from ForceUpdateCanvases, which only lays
 * out and collects, or from DrawOverlay, which also draws. Both go through Rebuild, which places a
 * root canvas on the screen or gathers the group state above a nested one, then walks the objects
 * depth first with Visit. Position, fade, interaction and clip are handed down the walk by value,
 * while the graphics list, the depth counter and the draw list are members renewed for each pass.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace engine::ui
{
namespace
{
std::vector<Canvas*>& Enabled()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t g_passCounter = 0;
int g_enableCounter = 0;
} // namespace

struct Canvas::VisitState
{
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool hasClip = false;
    Rect clip;
};

Canvas::Canvas()
{
    // PlaceRoot uses the RectTransform without a null check, so it has to exist from construction
    // on.
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    // Enabling again takes a new, higher number, so the canvas moves behind none of those enabled
    // before it.
    m_renderOrder = ++g_enableCounter;
    Enabled().push_back(this);
    RenderRegistry::Add(this);
    EventSystem::current(); // the first canvas starts the event system
}

void Canvas::OnDisable()
{
    std::erase(Enabled(), this);
    RenderRegistry::Remove(this);
}

// This is the live list, not a copy: enabling or disabling a canvas while iterating over it
// invalidates the iteration.
const std::vector<Canvas*>& Canvas::allCanvases()
{
    return Enabled();
}

bool Canvas::isRootCanvas() const
{
    for (const GameObject* o = gameObject()->GetParent(); o; o = o->GetParent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas& Canvas::rootCanvas() const
{
    const Canvas* root = this;
    // The walk goes on past the first canvas found, so the outermost one wins.
    for (const GameObject* o = gameObject()->GetParent(); o; o = o->GetParent())
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

int Canvas::overlayOrder() const
{
    // Without its own override a nested canvas takes the order of the outermost canvas; overrides
    // on canvases in between are not consulted.
    return overrideSorting ? sortingOrder : rootCanvas().sortingOrder;
}

float Canvas::scaleFactor() const
{
    if (!isRootCanvas()) return Affine2::World(transform()).ScaleY();
    const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
    if (!scaler) return 1.0f;
    // Between insets the page is the whole screen's, made smaller to fit: nothing of it is cut off.
    const float height = static_cast<float>(std::max(1, Screen::height()));
    return scaler->ScaleFor(static_cast<float>(Screen::width()), height) * AreaHeight() / height;
}

void Canvas::ForceUpdateCanvases()
{
    // A copy: a layout step may switch a canvas off.
    const std::vector<Canvas*> canvases = Enabled();
    for (Canvas* canvas : canvases) canvas->Rebuild(nullptr);
}

void Canvas::DrawOverlay(DrawList& list)
{
    Rebuild(&list);
}

float Canvas::AreaHeight() const
{
    const int insets = ignoreScreenInsets ? 0 : Screen::bottomInset() + Screen::topInset();
    // At least 1, which keeps the scale and the size worked out from it clear of a zero height.
    return static_cast<float>(std::max(1, Screen::height() - insets));
}

void Canvas::PlaceRoot()
{
    const float width = static_cast<float>(std::max(1, Screen::width()));
    const float height = AreaHeight();
    const float bottom = ignoreScreenInsets ? 0.0f : static_cast<float>(Screen::bottomInset());
    const float scale = scaleFactor();
    Transform& t = transform();
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalScale({scale, scale, 1.0f});
    t.SetPosition({width * 0.5f, bottom + height * 0.5f, 0.0f});
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Dividing by the scale makes the scaled page fill the area. With a 1000 x 2000 screen, insets
    // of 200 and a scaler answer of 2, the scale is 2 * 1800 / 2000 = 1.8 and the page is about
    // 556 x 1000 units.
    rect->SetSizeDelta({width / scale, height / scale});
}

void Canvas::Rebuild(DrawList* list)
{
    m_lastPass = ++g_passCounter;
    m_graphics.clear();
    m_list = list;
    m_nextDepth = 0;
    VisitState state;
    const bool root = isRootCanvas();
    if (root)
        PlaceRoot();
    else
        // A canvas inside another one takes the fades and switches of the groups above it.
        for (const GameObject* o = gameObject()->GetParent(); o; o = o->GetParent())
            if (const CanvasGroup* group = o->GetComponent<CanvasGroup>(); group && group->enabled())
            {
                state.alpha *= group->alpha;
                state.interactable = state.interactable && group->interactable;
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
                // Leaves after this group's own values were taken in, so only groups further up
                // are ignored. The canvas object's own group is not part of this loop, because
                // Visit applies it.
                if (group->ignoreParentGroups) break;
            }
    const Transform* parent = transform().parent();
    // A canvas inside another is placed by its anchors like any widget.
    Visit(*gameObject(), parent ? Affine2::World(*parent) : Affine2{}, state, root);
    m_list = nullptr;
}

void Canvas::Visit(GameObject& go, const Affine2& parentToScreen, const VisitState& inherited, bool isRoot)
{
    RectTransform* rect = go.GetComponent<RectTransform>();
    // Must come before the local map is read below, since anchoring may move the transform. A root
    // was already placed by PlaceRoot.
    if (rect && !isRoot) rect->ApplyAnchors();
    const Affine2 toScreen = parentToScreen * Affine2::Local(go.transform());
    if (rect)
    {
        // Own size first, then the children's places inside it.
        if (ContentSizeFitter* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
            fitter->SetLayout();
        if (LayoutGroup* group = go.GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout();
    }

    // Changes go into a copy, so they reach this object and its descendants but not its siblings.
    VisitState state = inherited;
    if (const CanvasGroup* group = go.GetComponent<CanvasGroup>(); group && group->enabled())
    {
        if (group->ignoreParentGroups)
        {
            state.alpha = group->alpha;
            state.interactable = group->interactable;
            state.blocksRaycasts = group->blocksRaycasts;
        }
        else
        {
            // Fades multiply: 0.5 from above and 0.8 here give 0.4, whereas a group ignoring its
            // parents would give 0.8. The clip is inherited in both cases.
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    if (Selectable* selectable = go.GetComponent<Selectable>())
        selectable->SetGroupsAllowInteraction(state.interactable);

    if (Graphic* graphic = go.GetComponent<Graphic>(); graphic && graphic->enabled())
    {
        // Depth rises in visiting order, parents before children. The clip passed is the inherited
        // one, so a mask on this same object does not clip its own graphic. A fully faded graphic
        // still takes a depth and is collected; only its drawing is skipped.
        graphic->OnVisited(this, m_nextDepth++, toScreen, state.alpha, state.blocksRaycasts,
                           inherited.hasClip ? &inherited.clip : nullptr);
        m_graphics.push_back(graphic);
        if (m_list && state.alpha > 0.0f)
        {
            m_list->SetWide(graphic->reachesBars && !inherited.hasClip);
            graphic->Draw({*m_list, toScreen, state.alpha});
            m_list->SetWide(false);
        }
    }

    bool pushedClip = false;
    if (const RectMask2D* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled() && rect)
    {
        // Clipping uses the upright box around the mask: a 100 x 100 mask turned by 45 degrees
        // clips to about 141 x 141.
        const Rect bounds = toScreen.Bounds(rect->rect());
        state.clip = state.hasClip ? Rect::Intersect(state.clip, bounds) : bounds;
        state.hasClip = true;
        if (m_list)
        {
            m_list->PushClipRect(bounds);
            pushedClip = true;
        }
    }

    for (std::size_t i = 0; i < go.GetChildCount(); ++i)
    {
        GameObject* child = go.GetChild(i);
        // Nested canvases run their own pass from the enabled list, so visiting them here would
        // handle their widgets twice.
        if (!child->activeSelf() || child->GetComponent<Canvas>()) continue;
        Visit(*child, toScreen, state, false);
    }
    // The clip has to stay pushed until all descendants are drawn, and is popped only if this call
    // pushed it.
    if (pushedClip) m_list->PopClipRect();
}

} // namespace engine::ui
