#include "ui/PageFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusLayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIHandler.h"
#include "ui/UIPage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::ui::Button;

namespace
{
/// The main actions of the pages, first found first.
constexpr const char* MAIN_ACTIONS[] = {"ButtonRevive", "ButtonResume", "ButtonHome"};

engine::ui::ScrollRect* ScrollOf(const Button& button)
{
    for (engine::GameObject* o = button.gameObject()->GetParent(); o; o = o->GetParent())
        if (auto* scroll = o->GetComponent<engine::ui::ScrollRect>()) return scroll;
    return nullptr;
}

struct Box
{
    float left, bottom, right, top;
};

Box WorldBox(const engine::ui::RectTransform& rect)
{
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

/// Where the button stands with its list scrolled to the top, so that the order does not change as it scrolls.
Vector2 Unscrolled(const Button& button)
{
    Vector2 at = PageFocus::Middle(button);
    const engine::ui::ScrollRect* scroll = ScrollOf(button);
    if (scroll && scroll->content() && scroll->viewport())
        at.y -= WorldBox(*scroll->content()).top - WorldBox(*scroll->viewport()).top;
    return at;
}

/// Reading order: line by line from the top, left to right along a line. A line is the buttons whose middles
/// lie within the height of its highest button, so that a row's small buttons beside a tall one (a song row's
/// difficulty below the level of its disc and Play) read with it, from left to right.
void InReadingOrder(std::vector<Button*>& buttons)
{
    struct Placed
    {
        Button* button;
        Vector2 middle;
        float top, bottom;
    };
    std::vector<Placed> placed;
    for (Button* b : buttons)
    {
        const Vector2 middle = Unscrolled(*b);
        const auto* rect = b->gameObject()->GetComponent<engine::ui::RectTransform>();
        const Box box = rect ? WorldBox(*rect) : Box{};
        const float half = (box.top - box.bottom) * 0.5f;
        placed.push_back({b, middle, middle.y + half, middle.y - half});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.top > b.top; });
    buttons.clear();
    for (std::size_t first = 0; first < placed.size();)
    {
        std::size_t end = first + 1;
        while (end < placed.size() && placed[end].middle.y >= placed[first].bottom) ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(first),
                         placed.begin() + static_cast<std::ptrdiff_t>(end), [](const Placed& a, const Placed& b) {
                             if (a.middle.x != b.middle.x) return a.middle.x < b.middle.x;
                             return a.middle.y > b.middle.y;
                         });
        for (std::size_t i = first; i < end; ++i) buttons.push_back(placed[i].button);
        first = end;
    }
}

/// The direction the pad's left stick was pushed to in this frame (past half its travel), or none.
Vector2 StickPush()
{
    constexpr float PUSHED = 0.5f;
    const auto crossed = [](engine::PadAxis axis) {
        const float now = Input::GetPadAxis(axis), before = Input::GetPadAxisBefore(axis);
        if (now >= PUSHED && before < PUSHED) return 1.0f;
        if (now <= -PUSHED && before > -PUSHED) return -1.0f;
        return 0.0f;
    };
    const float x = crossed(engine::PadAxis::LeftX);
    // The pad counts y downwards, the screen upwards.
    const float y = -crossed(engine::PadAxis::LeftY);
    return x != 0.0f ? Vector2{x, 0.0f} : Vector2{0.0f, y};
}

/// The first button of `reachable` named by `names` (the first name first), else the first one.
Button* FirstNamed(const std::vector<std::string>& names, const std::vector<Button*>& reachable)
{
    for (const std::string& name : names)
        for (Button* b : reachable)
            if (b->gameObject()->name() == name) return b;
    return reachable.empty() ? nullptr : reachable.front();
}

bool NavigationKeyDown()
{
    const KeyCode keys[] = {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                            KeyCode::Tab,     KeyCode::Return,    KeyCode::Space};
    return std::any_of(std::begin(keys), std::end(keys), [](KeyCode key) { return Input::GetKeyDown(key); });
}
} // namespace

PageFocus* PageFocus::Current()
{
    return s_current.Get();
}

void PageFocus::Awake()
{
    s_current = this;
    const engine::Vector3 p = Input::mousePosition();
    m_lastPointer = {p.x, p.y};
}

void PageFocus::OnDestroy()
{
    if (s_current.Get() == this) s_current.Reset();
}

Vector2 PageFocus::Middle(const Button& button)
{
    const auto* rect = button.gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rect) return {};
    const Box box = WorldBox(*rect);
    return {(box.left + box.right) * 0.5f, (box.bottom + box.top) * 0.5f};
}

UIPage* PageFocus::TopPage() const
{
    const UIHandler* handler = UIHandler::I();
    if (!handler) return nullptr;
    for (UIPage* page : handler->ActivedMenus())
        if (page->IsEnabled() && page->IsRaycasterEnable()) return page;
    return nullptr;
}

std::vector<Button*> PageFocus::Reachable() const
{
    std::vector<Button*> buttons;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    // A layer over the pages takes every touch: only its own buttons are in reach.
    if (const engine::ui::FocusLayer* layer = engine::ui::FocusLayer::Top())
    {
        std::vector<Button*> shown;
        layer->gameObject()->GetComponentsInChildren<Button>(shown);
        for (Button* button : shown)
            if (button->IsInteractable() && events->ClickTargetAt(Middle(*button)) == button->gameObject())
                buttons.push_back(button);
        InReadingOrder(buttons);
        return buttons;
    }
    const UIHandler* handler = UIHandler::I();
    if (!handler) return buttons;
    // The pages that take touches now, top down to the first modal one (the manager's gating).
    for (UIPage* page : handler->ActivedMenus())
    {
        if (!page->IsEnabled() || !page->IsRaycasterEnable()) continue;
        // The buttons there now: a page builds some of them after its set-up (the backgrounds' select buttons).
        std::vector<Button*> shown;
        page->gameObject()->GetComponentsInChildren<Button>(shown);
        for (Button* button : shown)
        {
            if (!button->IsInteractable()) continue;
            // A click at its middle must reach it: nothing covers it, no other button wins there. A button
            // of a list scrolled out of sight counts too: the list scrolls to it.
            if (events->ClickTargetAt(Middle(*button)) == button->gameObject() || ScrollOf(*button))
                if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) buttons.push_back(button);
        }
    }
    InReadingOrder(buttons);
    return buttons;
}

Button* PageFocus::Focused() const
{
    engine::GameObject* object = m_focused.Get();
    return object ? object->GetComponent<Button>() : nullptr;
}

Button* PageFocus::StartButton(const UIPage& page, const std::vector<Button*>& reachable) const
{
    const auto has = [&](Button* b) {
        return b && std::find(reachable.begin(), reachable.end(), b) != reachable.end();
    };
    for (const StartChoice& choice : m_startChoices)
        if (Button* chosen = choice(page); has(chosen)) return chosen;
    for (const char* name : MAIN_ACTIONS)
        for (Button* b : reachable)
            if (b->gameObject()->name() == name) return b;
    // Else the page's first button, the way out last.
    for (Button* b : reachable)
        if (b->gameObject()->name() != "ButtonClose") return b;
    return reachable.empty() ? nullptr : reachable.front();
}

void PageFocus::FocusOn(Button* button)
{
    m_focused = button ? button->gameObject() : nullptr;
}

void PageFocus::ScrollTo(Button* button)
{
    const Button* from = Focused();
    FocusOn(button);
    engine::ui::ScrollRect* scroll = button ? ScrollOf(*button) : nullptr;
    // Leaving a list upward for the buttons above it, the list goes back to its top: scrolled only as far as
    // its first row's button needed, the rest of that row would stay under what stands above the list.
    engine::ui::ScrollRect* left = from ? ScrollOf(*from) : nullptr;
    if (left && left != scroll && button && left->viewport() && Middle(*button).y > WorldBox(*left->viewport()).top)
        left->SetVerticalNormalizedPosition(1.0f);
    if (!scroll || !scroll->viewport() || !scroll->content()) return;
    // Scrolls the list just far enough that the whole button and its ring are in sight.
    const Box view = WorldBox(*scroll->viewport());
    Box box = WorldBox(*button->gameObject()->GetComponent<engine::ui::RectTransform>());
    const float ring = FocusRing::OUTSET * button->transform().lossyScale().y;
    box.top += ring;
    box.bottom -= ring;
    float shift = 0.0f;
    if (box.top > view.top) shift = view.top - box.top;
    if (box.bottom < view.bottom) shift = view.bottom - box.bottom;
    if (shift == 0.0f) return;
    engine::ui::RectTransform* content = scroll->content();
    const float scale = content->transform().lossyScale().y;
    const Vector2 at = content->anchoredPosition();
    content->SetAnchoredPosition({at.x, at.y + shift / (scale != 0.0f ? scale : 1.0f)});
    scroll->StopMovement();
}

void PageFocus::Move(Vector2 direction, const std::vector<Button*>& reachable)
{
    m_moved = true;
    const Button* from = Focused();
    if (!from) return;
    const Vector2 origin = Middle(*from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : reachable)
    {
        if (b == from) continue;
        const Vector2 d = Middle(*b) - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 0.5f) continue;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Straight ahead counts most: a button beside the way is farther than one as far in line.
        const float score = along + 2.0f * across;
        if (score < bestScore)
        {
            bestScore = score;
            best = b;
        }
    }
    if (best) ScrollTo(best);
}

void PageFocus::Step(int by, const std::vector<Button*>& reachable)
{
    m_moved = true;
    if (reachable.empty()) return;
    const auto at = std::find(reachable.begin(), reachable.end(), Focused());
    const int n = static_cast<int>(reachable.size());
    const int i = at == reachable.end() ? 0 : static_cast<int>(at - reachable.begin());
    ScrollTo(reachable[static_cast<std::size_t>(((i + by) % n + n) % n)]);
}

void PageFocus::Press()
{
    Button* button = Focused();
    if (!button) return;
    // Through the hit testing of a click: what would take a click there takes this press.
    engine::ui::EventSystem::current()->ClickAt(Middle(*button));
}

void PageFocus::LateUpdate()
{
    const engine::Vector3 pointer = Input::mousePosition();
    if (pointer.x != m_lastPointer.x || pointer.y != m_lastPointer.y || Input::GetMouseButtonDown(0))
        m_shown = false; // the pointer moved: pointer play looks as it always did
    m_lastPointer = {pointer.x, pointer.y};

    const UIPage* page = TopPage();
    const bool keyed = NavigationKeyDown() || StickPush() != Vector2{};
    // A key or a pad used anywhere (Escape that opened a page, the keys of a run) shows the focus.
    const bool wasShown = m_shown;
    if (Input::anyKeyDown() || Input::LastDevice() == engine::InputDevice::Pad) m_shown = true;
    if (const engine::ui::FocusLayer* layer = engine::ui::FocusLayer::Top())
    {
        OnLayer(*layer, keyed && wasShown);
        return;
    }
    LeaveLayer();
    if (!page)
    {
        m_page = nullptr;
        m_focused.Reset();
        m_ring.Follow(nullptr);
        return;
    }
    const std::vector<Button*> reachable = Reachable();
    if (page != m_page)
    {
        Remember(*page);
        m_moved = Restore(*page, reachable);
    }
    m_page = page;
    m_pageObject = page->gameObject();
    Button* focused = Focused();
    const bool lost = !focused || std::find(reachable.begin(), reachable.end(), focused) == reachable.end();
    // Until the player moves it, the focus waits on the main action (buttons that pop in come in reach late).
    if (!m_moved || lost)
    {
        Button* start = StartButton(*page, reachable);
        if (start != focused) FocusOn(start);
    }
    // The first key only shows where the focus is; the next ones move or press it.
    if (keyed && wasShown) Act(reachable);
    m_ring.Follow(IsShown() ? Focused() : nullptr);
}

void PageFocus::OnLayer(const engine::ui::FocusLayer& layer, bool act)
{
    if (m_layer.Get() != layer.gameObject())
    {
        // The page's focus waits beneath the layer for it to go.
        if (!m_beneath) m_beneath = Held{m_focused, m_moved};
        m_layer = layer.gameObject();
        m_layerStart.Reset();
        m_focused.Reset();
        m_moved = false;
    }
    const std::vector<Button*> reachable = Reachable();
    Button* start = FirstNamed(layer.m_startOn, reachable);
    Button* focused = Focused();
    const bool lost = !focused || std::find(reachable.begin(), reachable.end(), focused) == reachable.end();
    // A start button that comes in reach late (a close button once it may be used) takes the focus, also
    // from where the player moved it meanwhile.
    engine::GameObject* startObject = start ? start->gameObject() : nullptr;
    if (lost || startObject != m_layerStart.Get()) FocusOn(start);
    m_layerStart = startObject;
    if (act) Act(reachable);
    m_ring.Follow(IsShown() ? Focused() : nullptr);
}

void PageFocus::LeaveLayer()
{
    m_layer.Reset();
    m_layerStart.Reset();
    if (!m_beneath) return;
    m_focused = m_beneath->focused;
    m_moved = m_beneath->moved;
    m_beneath.reset();
}

void PageFocus::Remember(const UIPage& top)
{
    // Pages closed meanwhile have nothing to come back to.
    std::erase_if(m_below, [](const Below& below) { return !below.pageObject.Get() || !below.page->IsEnabled(); });
    // The page left stays open beneath the new one: its focus waits there for it.
    if (m_page && m_pageObject.Get() && m_page != &top && m_page->IsEnabled() && m_focused.Get())
        m_below.push_back({m_page, m_pageObject, m_focused});
}

bool PageFocus::Restore(const UIPage& top, const std::vector<Button*>& reachable)
{
    const auto found =
        std::find_if(m_below.begin(), m_below.end(), [&](const Below& below) { return below.page == &top; });
    if (found == m_below.end()) return false;
    engine::GameObject* object = found->focused.Get();
    m_below.erase(found);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button || std::find(reachable.begin(), reachable.end(), button) == reachable.end()) return false;
    FocusOn(button);
    return true;
}

void PageFocus::Act(const std::vector<Button*>& reachable)
{
    const bool shift = Input::GetKey(KeyCode::Shift);
    if (Input::GetKeyDown(KeyCode::Tab))
        Step(shift ? -1 : 1, reachable);
    else if (Input::GetKeyDown(KeyCode::UpArrow))
        Move({0, 1}, reachable);
    else if (Input::GetKeyDown(KeyCode::DownArrow))
        Move({0, -1}, reachable);
    else if (Input::GetKeyDown(KeyCode::LeftArrow))
        Move({-1, 0}, reachable);
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        Move({1, 0}, reachable);
    else if (const Vector2 push = StickPush(); push != Vector2{})
        Move(push, reachable); // the stick moves the focus as the d-pad does
    // A press typed right after a move can come in the same frame: it presses where the move went.
    if (Input::TakeKeyDown(KeyCode::Return) || Input::TakeKeyDown(KeyCode::Space)) Press();
}
