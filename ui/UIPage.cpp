/*
 * Runs the life of a page from hidden to shown and back. Enable and Show set the state and tell
 * the handler, while Update moves one transition factor between 0 and 1, from which ApplyFactor
 * derives the group's alpha and the dimming. Disabling only starts the fade; Update calls
 * Show(false) at its end. Awake finds the parts through SetUp and leaves the page switched off, so
 * it appears only after a later call.
 */
#include "ui/UIPage.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIMath.h"
#include "foundation/VoskHelper.h"
#include "ui/RadiusRaycaster.h"
#include "ui/RadiusTouchUI.h"
#include "ui/UIHandler.h"
#include "ui/UIMovHelper.h"

using engine::ui::Button;

void UIPage::Awake()
{
    SetUp(false);
    m_fTransitionFactor = 0.0f;
    if (m_canvasGroup)
    {
        m_canvasGroup->alpha = 0.0f;
        m_hasCanvasGroup = true;
        m_canvasGroup->blocksRaycasts = false;
    }
    m_enabled = false;
    gameObject()->SetActive(false);
    m_visible = false;
    UpdateButtonOnClickedListenter(false);
    if (m_darkPanel)
    {
        m_darkColor = DARK_COLOR;
        m_darkPanel->SetColor(m_darkColor);
        m_hasDarkPanel = true;
    }
}

void UIPage::CollectButtons()
{
    m_allButtons.clear();
    gameObject()->GetComponentsInChildren<Button>(m_allButtons, true);
}

void UIPage::SetUp(bool editor)
{
    engine::GameObject* go = gameObject();
    // Parts already found are kept; passing editor as true looks each of them up again.
    if (!m_canvasGroup || editor) m_canvasGroup = go->GetComponent<engine::ui::CanvasGroup>();
    if (!m_mainHolder || editor) m_mainHolder = go->FindChild("Holder");
    if (m_moveUIs.empty() || editor)
    {
        m_moveUIs.clear();
        go->GetComponentsInChildren<UIMovHelper>(m_moveUIs, true);
    }
    if (!m_darkPanel || editor) m_darkPanel = VoskHelper::FindChildRecursive<engine::ui::Image>(go, "DarkPanel");
    if (!m_raycaster || editor) m_raycaster = go->GetComponent<RadiusRaycaster>();
    if (!m_canvas || editor) m_canvas = go->GetComponent<engine::ui::Canvas>();
    if (!m_canvasScaler || editor) m_canvasScaler = go->GetComponent<engine::ui::CanvasScaler>();
    if (m_allButtons.empty() || editor)
    {
        CollectButtons();
        // High drops to Normal when buttons are gathered here; UpdateButtonOnClickedListenter
        // raises it again only when called with reset.
        for (Button* button : m_allButtons)
            if (auto* touch = button->gameObject()->GetComponent<RadiusTouchUI>();
                touch && touch->m_priority == RadiusTouchUI::Priority::High)
                touch->m_priority = RadiusTouchUI::Priority::Normal;
    }
}

void UIPage::Enable(bool bEnable)
{
    if (bEnable && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (m_hasCanvasGroup) m_canvasGroup->blocksRaycasts = bEnable;
    // Without a group fader the page still has to know it is on, or it would fade out at once.
    m_enabled = bEnable;
    if (bEnable)
    {
        // The order must be taken before OnMenuEnable, because the handler sorts its list by it.
        UpdateSortingOrder();
        m_fTransitionFactor = 0.0f;
        if (m_hasCanvasGroup && !m_ignoreAlpha) m_canvasGroup->alpha = 0.0f;
        for (UIMovHelper* mover : m_moveUIs) mover->ResetMe();
        if (UIHandler* handler = UIHandler::I()) handler->OnMenuEnable(this);
        // Awake switches the object off, so if it ran during the activation above, the object has
        // to be switched on again here.
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    }
    else if (UIHandler* handler = UIHandler::I())
        handler->OnMenuDisable(this);
}

void UIPage::Show(bool bShow)
{
    gameObject()->SetActive(bShow);
    m_visible = bShow;
    // Showing does not enable: Update fades out a page that is not enabled and switches it off
    // again, so ShowOnTop and GotoMenu by index also call Enable(true).
    if (bShow) return;
    m_fTransitionFactor = 0.0f;
    Enable(false);
    for (UIMovHelper* mover : m_moveUIs) mover->ResetMe();
}

void UIPage::ApplyFactor()
{
    if (m_hasCanvasGroup && !m_ignoreAlpha) m_canvasGroup->alpha = m_fTransitionFactor;
    if (m_hasDarkPanel)
    {
        // With the default level of 0.1 the panel reaches an alpha of 0.45 at factor 0.5 and 0.9
        // at factor 1. This follows the factor even when m_ignoreAlpha leaves the group alone.
        m_darkColor.a = (1.0f - DARK_LEVEL_FACTOR) * m_fTransitionFactor;
        m_darkPanel->SetColor(m_darkColor);
    }
}

void UIPage::OnEnable()
{
    m_visible = true;
    ApplyFactor();
}

void UIPage::OnDisable()
{
    m_visible = false;
    // Covers an object switched off without Enable(false). After a normal disable the page is no
    // longer in the list, and removing it again changes nothing.
    if (UIHandler* handler = UIHandler::I()) handler->OnMenuDisable(this);
}

void UIPage::Update()
{
    // Real frame time: pages fade in and out also while a paused run holds game time still.
    const float dt = engine::Time::unscaledDeltaTime();
    m_gcOldTransitionFactor = m_fTransitionFactor;
    // A reference, so when Show(false) below sets the factor to 0, the comparison at the end sees
    // it and ApplyFactor runs.
    float& f = m_fTransitionFactor;
    if (!m_enabled || m_fadeOut)
    {
        f = engine::ui::SmoothDamp(f, 0.0f, m_velocity, m_smoothDampTime, dt);
        // While m_fadeOut is set the page fades to nothing but keeps its object active, so
        // clearing the flag on an enabled page brings it back.
        if (f < 0.01f && !m_fadeOut) Show(false);
    }
    else if (f <= 0.999f)
        f = engine::ui::SmoothDamp(f, 1.0f, m_velocity, m_smoothDampTime, dt);
    else
        f = 1.0f;

    for (UIMovHelper* mover : m_moveUIs)
    {
        mover->OnUpdate();
        // Widgets are told to hide when the page is disabled, or when it fades out with
        // m_transitionInherit set. A fade-out without that flag leaves them in place.
        if (m_showAll) mover->SetParentStatus(!(m_enabled && !(m_fadeOut && m_transitionInherit)));
    }
    m_gcChanged = f != m_gcOldTransitionFactor;
    if (m_gcChanged) ApplyFactor();
    // One press of the back key is one back: the first page to take it has it, also when it switches the
    // caster below back on in the same frame.
    if (m_enabled && f > 0.9f && IsRaycasterEnable() && engine::Input::TakeKeyDown(engine::KeyCode::Escape))
        OnBackButtonDown();
}

bool UIPage::IsModalUI() const
{
    return m_darkPanel && m_darkPanel->raycastTarget;
}

bool UIPage::HasMenuOverlay() const
{
    const UIHandler* handler = UIHandler::I();
    // An order above the handler's counter, such as 100 against a counter of 12, counts as
    // uncovered. Otherwise a page is free of overlay only while it is the handler's last menu.
    if (!handler || GetSortingOrder() > handler->SortingOrder()) return false;
    return handler->LastMenu() != this;
}

void UIPage::EnableRaycaster()
{
    if (m_raycaster) m_raycaster->SetEnabled(true);
}

void UIPage::DisableRaycaster()
{
    if (m_raycaster) m_raycaster->SetEnabled(false);
}

bool UIPage::IsRaycasterEnable() const
{
    return m_raycaster && m_raycaster->enabled();
}

int UIPage::GetSortingOrder() const
{
    return m_canvas ? m_canvas->sortingOrder : 0;
}

void UIPage::SetSortingOrder(int order)
{
    if (m_canvas) m_canvas->sortingOrder = order;
}

void UIPage::UpdateSortingOrder()
{
    // A stand-alone page keeps the order it has, even when Enable or ShowOnTop asks for a new one.
    if (m_standAlone) return;
    if (UIHandler* handler = UIHandler::I()) SetSortingOrder(handler->NextSortingOrder());
}

int UIPage::SortingOrderSort(const UIPage* m1, const UIPage* m2)
{
    const int o1 = m1->GetSortingOrder();
    const int o2 = m2->GetSortingOrder();
    // Orders 7 and 5 give -1, which the handler's sort reads as the first page going in front.
    return o1 > o2 ? -1 : (o1 == o2 ? 0 : 1);
}

bool UIPage::IsButtonClicked(const Button* button, const std::string& buttonName)
{
    return button && button->gameObject()->name() == buttonName;
}

void UIPage::UpdateButtonOnClickedListenter(bool reset)
{
    // Buttons added after the last collection get no listener unless reset is true.
    if (reset) CollectButtons();
    for (Button* button : m_allButtons)
    {
        if (!button) continue;
        if (auto* touch = button->gameObject()->GetComponent<RadiusTouchUI>();
            reset && touch && touch->m_priority == RadiusTouchUI::Priority::Normal)
            touch->m_priority = RadiusTouchUI::Priority::High;
        // Clearing first keeps one click to one OnButtonClicked call however often this runs; it
        // also drops listeners added elsewhere.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, button] { OnButtonClicked(button); });
    }
}
