/*
 * Moves the user between pages and decides which enabled pages receive touches. The Goto calls and
 * PopMenu change the stack and call a page's Enable and Show; the page reports back through
 * OnMenuEnable and OnMenuDisable, which keep the enabled list and rerun GateTouches. Being enabled
 * and being on the stack are separate states: Enable alone never puts a page on the stack. Start
 * or SetMenus must have supplied the pages before a lookup by type can find one.
 */
#include "ui/UIHandler.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "ui/UIPage.h"

#include <algorithm>
#include <typeindex>

UIHandler* UIHandler::I()
{
    return s_instance.Get();
}

void UIHandler::Awake()
{
    UIHandler* registered = s_instance.Get();
    if (registered && registered != this)
    {
        engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
    if (!m_isNeedDestroy) engine::DontDestroyOnLoad(gameObject());
}

void UIHandler::Start()
{
    s_instance = this;
    // Pages already given through SetMenus are kept; the children are searched only when there are
    // none.
    if (m_menus.empty())
        for (std::size_t i = 0; i < gameObject()->GetChildCount(); ++i)
            if (UIPage* page = gameObject()->GetChild(i)->GetComponent<UIPage>()) m_menus.push_back(page);
    for (std::size_t i = 0; i < m_menus.size(); ++i) m_menus[i]->SetIndex(static_cast<int>(i));
}

void UIHandler::OnDestroy()
{
    // A duplicate that removed itself in Awake must not clear the registration of the manager that
    // stays.
    if (s_instance.Get() == this) s_instance.Reset();
}

void UIHandler::SetMenus(std::vector<UIPage*> menus)
{
    m_menus = std::move(menus);
    for (std::size_t i = 0; i < m_menus.size(); ++i) m_menus[i]->SetIndex(static_cast<int>(i));
}

UIPage* UIHandler::GetMenu(const std::type_info& type) const
{
    for (UIPage* page : m_menus)
        if (typeid(*page) == type) return page;
    return nullptr;
}

engine::GameObject* UIHandler::GetMenuObj(const std::type_info& type) const
{
    UIPage* page = GetMenu(type);
    return page ? page->gameObject() : nullptr;
}

UIPage* UIHandler::GetUIPage(const std::type_info& type) const
{
    for (UIPage* page : m_menuStack)
        if (typeid(*page) == type) return page;
    return nullptr;
}

void UIHandler::Enable(const std::type_info& type, bool bEnable)
{
    if (UIPage* page = GetMenu(type)) page->Enable(bEnable);
}

void UIHandler::Show(const std::type_info& type, bool bShow)
{
    if (UIPage* page = GetMenu(type)) page->Show(bShow);
}

void UIHandler::UpdateSortingOrder(const std::type_info& type)
{
    if (UIPage* page = GetMenu(type)) page->SetSortingOrder(NextSortingOrder());
}

bool UIHandler::IsMenuShowing(const std::type_info& type) const
{
    const UIPage* page = GetMenu(type);
    return page && page->gameObject()->activeSelf();
}

bool UIHandler::IsMenuEnabled(const std::type_info& type) const
{
    // A page leaves this list as soon as it is disabled, while IsMenuShowing stays true until its
    // fade-out has switched the object off.
    return std::any_of(m_activedMenus.begin(), m_activedMenus.end(),
                       [&type](const UIPage* page) { return typeid(*page) == type; });
}

UIPage* UIHandler::GetCurrMenu() const
{
    return m_menuStack.empty() ? nullptr : m_menuStack.back();
}

bool UIHandler::IsCurrMenu(const std::type_info& type) const
{
    const UIPage* current = GetCurrMenu();
    return current && typeid(*current) == type;
}

void UIHandler::ShowOnTop(UIPage* page)
{
    page->UpdateSortingOrder();
    // Hiding first resets the fade and the motion widgets, so a page that is already open starts
    // its entrance again.
    page->Show(false);
    page->Enable(true);
    page->Show(true);
}

void UIHandler::GotoMenu(const std::type_info& type, bool bReplaceStack, bool bReplaceLast)
{
    UIPage* page = GetMenu(type);
    if (!page) return;
    // Read before the stack changes, or a cleared stack would leave the old page enabled.
    UIPage* current = GetCurrMenu();
    if (bReplaceStack)
        m_menuStack.clear();
    else if (current && bReplaceLast)
        std::erase(m_menuStack, current);
    if (current) current->Enable(false);
    ShowOnTop(page);
    // Keeps the page on the stack once: from A, B, C, going to A gives B, C, A.
    std::erase(m_menuStack, page);
    m_menuStack.push_back(page);
}

void UIHandler::GotoMenu(UIPage* page, bool bReplaceStack)
{
    if (!page) return;
    if (UIPage* current = GetCurrMenu()) current->Enable(false);
    if (bReplaceStack) m_menuStack.clear();
    ShowOnTop(page);
    // Earlier entries stay here: from A, B, going to A gives A, B, A, and PopMenu then returns to
    // B.
    m_menuStack.push_back(page);
}

void UIHandler::GotoMenu(int nIndex)
{
    HideAllMenus();
    if (m_menus.empty()) return;
    const int count = static_cast<int>(m_menus.size());
    // Wraps the index both ways: with 3 pages, -1 gives 2 and 4 gives 1. The page is not pushed,
    // so the stack stays empty.
    UIPage* page = m_menus[static_cast<std::size_t>(((nIndex % count) + count) % count)];
    page->Show(true);
    page->Enable(true);
}

void UIHandler::PopMenu()
{
    if (m_menuStack.empty()) return;
    m_menuStack.back()->Enable(false);
    m_menuStack.pop_back();
    if (!m_menuStack.empty()) ShowOnTop(m_menuStack.back());
}

void UIHandler::HideAllMenus()
{
    for (UIPage* page : m_menus) page->Show(false);
    m_menuStack.clear();
}

void UIHandler::OnMenuEnable(UIPage* menu)
{
    if (std::find(m_activedMenus.begin(), m_activedMenus.end(), menu) == m_activedMenus.end())
        m_activedMenus.push_back(menu);
    // Highest order first; pages with equal orders keep their places.
    std::stable_sort(m_activedMenus.begin(), m_activedMenus.end(),
                     [](const UIPage* a, const UIPage* b) { return UIPage::SortingOrderSort(a, b) < 0; });
    m_lasMenu = m_activedMenus.front();
    GateTouches();
}

void UIHandler::OnMenuDisable(UIPage* menu)
{
    std::erase(m_activedMenus, menu);
    // When the last page goes, m_lasMenu keeps its old value.
    if (!m_activedMenus.empty()) m_lasMenu = m_activedMenus.front();
    GateTouches();
}

void UIHandler::GateTouches()
{
    bool blocked = false;
    for (UIPage* page : m_activedMenus)
    {
        // With orders 7, 5 and 3 and a modal page at 5, pages 7 and 5 get touches and 3 gets none.
        if (blocked)
            page->DisableRaycaster();
        else
        {
            page->EnableRaycaster();
            blocked = page->IsModalUI();
        }
    }
}
