#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

class UIPage;

/// The page manager of a scene, reached as `UIHandler::I()`. Holds every page (its direct children,
/// in order), hands out drawing orders, keeps the enabled pages sorted top first and lets touches reach
/// only the pages from the top down to the first modal one; also a page stack for navigation. Pages are
/// found by their exact type.
class UIHandler : public engine::Component
{
public:
    /// Scene setting: false keeps the manager (and its pages) alive across scene loads.
    bool m_isNeedDestroy = false;

    /// The registered manager, or nullptr.
    static UIHandler* I();

    template <class T> T* GetMenu() const { return static_cast<T*>(GetMenu(typeid(T))); }
    UIPage* GetMenu(const std::type_info& type) const;
    engine::GameObject* GetMenuObj(const std::type_info& type) const;
    /// The first page of that type on the stack, bottom first.
    template <class T> T* GetUIPage() const { return static_cast<T*>(GetUIPage(typeid(T))); }
    UIPage* GetUIPage(const std::type_info& type) const;

    void Enable(const std::type_info& type, bool bEnable);
    void Show(const std::type_info& type, bool bShow);
    /// The page takes the next drawing order, stand-alone or not.
    void UpdateSortingOrder(const std::type_info& type);
    bool IsMenuShowing(const std::type_info& type) const;
    bool IsMenuNotShowing(const std::type_info& type) const { return !IsMenuShowing(type); }
    bool IsMenuEnabled(const std::type_info& type) const;
    UIPage* GetCurrMenu() const;
    bool IsCurrMenu(const std::type_info& type) const;

    void GotoMenu(const std::type_info& type, bool bReplaceStack = false, bool bReplaceLast = false);
    void GotoMenu(UIPage* page, bool bReplaceStack = false);
    void GotoMenu(int nIndex);
    void PopMenu();
    void HideAllMenus();
    void ClearMenuStack() { m_menuStack.clear(); }

    void OnMenuEnable(UIPage* menu);
    void OnMenuDisable(UIPage* menu);

    int SortingOrder() const { return m_nSortingOrder; }
    /// Counts the drawing order on and returns it.
    int NextSortingOrder() { return ++m_nSortingOrder; }
    UIPage* LastMenu() const { return m_lasMenu; }
    const std::vector<UIPage*>& ActivedMenus() const { return m_activedMenus; }
    const std::vector<UIPage*>& Menus() const { return m_menus; }
    const std::vector<UIPage*>& MenuStack() const { return m_menuStack; }
    /// The pages, when set from code instead of taken from the children.
    void SetMenus(std::vector<UIPage*> menus);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Touch casters on from the top page down to the first modal one, off below it.
    void GateTouches();
    static void ShowOnTop(UIPage* page);

    std::vector<UIPage*> m_menus;
    std::vector<UIPage*> m_menuStack;
    int m_nSortingOrder = 0;
    UIPage* m_lasMenu = nullptr;
    std::vector<UIPage*> m_activedMenus;
    static inline engine::WeakRef<UIHandler> s_instance;
};
