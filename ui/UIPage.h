#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "ui/MB.h"

#include <string>
#include <vector>

namespace engine::ui
{
class Button;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Image;
} // namespace engine::ui

class RadiusRaycaster;
class UIMovHelper;

/// Base of every screen: a page on its own canvas under the `UIHandler`. Enabled, it takes the next
/// drawing order (on top), fades in with its group fader, dims what is below with its "DarkPanel" and
/// slides its motion widgets in; disabled, it fades out and then switches its object off. All its
/// buttons go to one handler, `OnButtonClicked`, which tells them apart by object name. The back key
/// calls `OnBackButtonDown` once the page is nearly shown.
class UIPage : public engine::Component
{
public:
    bool m_standAlone = false;
    bool m_showAll = true;
    float DARK_LEVEL_FACTOR = 0.1f;
    engine::Color DARK_COLOR{0.0f, 0.0f, 0.0f, 1.0f};
    float m_smoothDampTime = 0.15f;

    virtual void SetUp(bool editor);
    virtual void Enable(bool bEnable);
    /// A page whose dark panel catches touches: what lies below gets none.
    virtual bool IsModalUI() const;
    virtual void OnButtonClicked(engine::ui::Button* /*button*/) {}
    virtual void OnObjClicked(engine::GameObject* /*obj*/) {}
    virtual void OnBackButtonDown() {}
    virtual void OnMessageReceiver(MB /*buttonSent*/, const std::string& /*sID*/) {}
    virtual void GetResources() {}
    virtual bool HasMenuOverlay() const;

    /// Switches the object on or off at once; hiding also disables the page and resets its motion widgets.
    void Show(bool bShow);
    bool IsEnabled() const { return m_enabled; }
    bool IsVisible() const { return m_visible; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

    void EnableRaycaster();
    void DisableRaycaster();
    bool IsRaycasterEnable() const;

    int GetSortingOrder() const;
    void SetSortingOrder(int order);
    /// Takes the manager's next drawing order, unless the page is stand-alone.
    void UpdateSortingOrder();
    bool IsOnTopUI() const { return !HasMenuOverlay(); }
    /// −1 when m1 draws above m2, 0 when level, 1 when below (highest first).
    static int SortingOrderSort(const UIPage* m1, const UIPage* m2);
    static bool IsButtonClicked(const engine::ui::Button* button, const std::string& buttonName);
    /// Sends every button's clicks to `OnButtonClicked`; with `reset` the buttons are collected again and
    /// their `Normal` touch priority raised to `High`.
    void UpdateButtonOnClickedListenter(bool reset);

    bool FadeOut() const { return m_fadeOut; }
    void SetFadeOut(bool fadeOut) { m_fadeOut = fadeOut; }
    bool TransitionInherit() const { return m_transitionInherit; }
    void SetTransitionInherit(bool inherit) { m_transitionInherit = inherit; }
    bool IgnoreAlpha() const { return m_ignoreAlpha; }
    void SetIgnoreAlpha(bool ignore) { m_ignoreAlpha = ignore; }

    engine::ui::Canvas* Canvas() const { return m_canvas; }
    engine::ui::CanvasScaler* CanvasScaler() const { return m_canvasScaler; }
    engine::ui::Image* DarkPanel() const { return m_darkPanel; }
    float TransitionFactor() const { return m_fTransitionFactor; }
    const std::vector<engine::ui::Button*>& AllButtons() const { return m_allButtons; }
    engine::GameObject* MainHolder() const { return m_mainHolder; }
    RadiusRaycaster* Raycaster() const { return m_raycaster; }

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::ui::CanvasGroup* m_canvasGroup = nullptr;
    std::vector<UIMovHelper*> m_moveUIs;
    engine::ui::Image* m_darkPanel = nullptr;
    engine::ui::Canvas* m_canvas = nullptr;
    engine::ui::CanvasScaler* m_canvasScaler = nullptr;
    std::vector<engine::ui::Button*> m_allButtons;
    engine::GameObject* m_mainHolder = nullptr;
    RadiusRaycaster* m_raycaster = nullptr;
    bool m_hasCanvasGroup = false;
    bool m_enabled = false;
    bool m_visible = false;
    float m_fTransitionFactor = 0.0f;
    float m_velocity = 0.0f;
    bool m_hasDarkPanel = false;
    engine::Color m_darkColor;
    bool m_fadeOut = false;
    bool m_transitionInherit = false;
    bool m_ignoreAlpha = false;
    int m_index = -1;
    float m_gcOldTransitionFactor = 0.0f;
    bool m_gcChanged = false;

private:
    void CollectButtons();
    void ApplyFactor();
};
