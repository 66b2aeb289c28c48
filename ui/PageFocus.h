#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "ui/FocusRing.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class FocusLayer;
} // namespace ui
} // namespace engine

class UIPage;

/// Playing without a pointer: the pages' buttons are reached by a focus that the arrow keys (Tab and
/// Shift+Tab, a pad's d-pad and left stick) move to the nearest button in their direction, and that Return
/// or Space presses through the same hit testing as a click at the button's middle (the same touch
/// priorities and page gating). The focus starts on the page's main action, and comes back to where it was
/// on a page that another one covered. It shows only once a key or a pad is used and goes when the pointer
/// moves, so that pointer play looks as before. A layer over the pages (an advertisement) takes the focus
/// while it is up. Beside the page manager, on its object.
class PageFocus : public engine::Component
{
public:
    /// Which button of `page` the focus starts on, or nullptr for the page's default choice.
    using StartChoice = std::function<engine::ui::Button*(const UIPage& page)>;

    /// The focus of the scene, or nullptr.
    static PageFocus* Current();
    /// Adds a choice of start buttons (the menu's current song); asked before the default.
    void AddStartChoice(StartChoice choice) { m_startChoices.push_back(std::move(choice)); }

    /// The buttons the focus can reach now, top to bottom and left to right.
    std::vector<engine::ui::Button*> Reachable() const;
    /// The focused button, or nullptr.
    engine::ui::Button* Focused() const;
    /// Whether the focus is drawn (a key or a pad was used since the pointer last moved).
    bool IsShown() const { return m_shown && Focused() != nullptr; }
    /// The ring drawn around the focused button, or nullptr while none is drawn.
    engine::GameObject* Ring() const { return m_ring.Ring(); }
    /// The button's middle in screen pixels.
    static engine::Vector2 Middle(const engine::ui::Button& button);

protected:
    void Awake() override;
    void OnDestroy() override;
    /// After the pages' own steps: a page that reads Return or Space itself takes the press first.
    void LateUpdate() override;

private:
    /// The page on top that takes touches, or nullptr.
    UIPage* TopPage() const;
    engine::ui::Button* StartButton(const UIPage& page, const std::vector<engine::ui::Button*>& reachable) const;
    /// Moves the focus to the nearest button in `direction` (screen pixels, y up).
    void Move(engine::Vector2 direction, const std::vector<engine::ui::Button*>& reachable);
    void Step(int by, const std::vector<engine::ui::Button*>& reachable);
    void FocusOn(engine::ui::Button* button);
    /// Focuses `button` and scrolls its list, if any, just far enough to show it whole.
    void ScrollTo(engine::ui::Button* button);
    void Press();
    /// On a new page on top: remembers the focus of the page left when it stays open beneath.
    void Remember(const UIPage& top);
    /// Back on a page that was beneath: its focus where it was (true), if that button is still in reach.
    bool Restore(const UIPage& top, const std::vector<engine::ui::Button*>& reachable);
    /// A layer over the pages has the focus; `act` moves or presses it by this frame's key.
    void OnLayer(const engine::ui::FocusLayer& layer, bool act);
    /// No layer is up (any more): the page's focus is back where it was.
    void LeaveLayer();
    /// Moves or presses the focus by this frame's key.
    void Act(const std::vector<engine::ui::Button*>& reachable);

    std::vector<StartChoice> m_startChoices;
    FocusRing m_ring;
    engine::WeakRef<engine::GameObject> m_focused;
    /// A page beneath the one on top and the focus it had.
    struct Below
    {
        const UIPage* page;
        engine::WeakRef<engine::GameObject> pageObject; // empty once the page has gone
        engine::WeakRef<engine::GameObject> focused;
    };
    std::vector<Below> m_below;
    /// The page's focus while a layer covers it.
    struct Held
    {
        engine::WeakRef<engine::GameObject> focused;
        bool moved;
    };
    std::optional<Held> m_beneath;
    engine::WeakRef<engine::GameObject> m_layer;
    engine::WeakRef<engine::GameObject> m_layerStart; // the layer's start button in the last frame
    const UIPage* m_page = nullptr;
    engine::WeakRef<engine::GameObject> m_pageObject;
    bool m_shown = false;
    bool m_moved = false; // the player moved the focus on this page
    engine::Vector2 m_lastPointer;
    static inline engine::WeakRef<PageFocus> s_current;
};
