/*
 * Sets up a scene in which tests can open pages, press buttons and keys, and read back what
 * arrived. The fixture's constructor creates the touch handler and the `UIHandler` object, and
 * `MakePage` builds each page beneath that object. Clicks, back presses and message box answers
 * end in the overrides of `TestPage`, which store them for the test to compare.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestFixture.h"
#include "ui/RadiusRaycastHandler.h"
#include "ui/RadiusRaycaster.h"
#include "ui/RadiusTouchUI.h"
#include "ui/UIHandler.h"
#include "ui/UIMessageBox.h"
#include "ui/UIPage.h"

#include <utility>

/// A page that records what reaches it.
class TestPage : public UIPage
{
public:
    // Holds the names of the clicked buttons' objects in order of arrival, so buttons need
    // different names to be told apart.
    std::vector<std::string> clicks;
    int backs = 0;
    std::vector<std::pair<MB, std::string>> answers;

    void OnButtonClicked(engine::ui::Button* button) override { clicks.push_back(button->gameObject()->name()); }
    void OnBackButtonDown() override { ++backs; }
    void OnMessageReceiver(MB answer, const std::string& id) override { answers.emplace_back(answer, id); }
    float Factor() const { return m_fTransitionFactor; }
    engine::ui::CanvasGroup* Group() const { return m_canvasGroup; }
};
// The empty subclasses give pages in one test different component types, for code that picks a
// page by type.
class PageA : public TestPage
{
};
class PageB : public TestPage
{
};
class PageC : public TestPage
{
};
class PageD : public TestPage
{
};
class PageE : public TestPage
{
};

/// A scene with the touch handler and a page manager; pages are built under the manager.
class PageTest : public UITest
{
public:
    PageTest()
    {
        engine::GameObject::Create("Handler")->AddComponent<RadiusRaycastHandler>();
        handlerObject = engine::GameObject::Create("UIHandler");
        handler = handlerObject->AddComponent<UIHandler>();
    }

    /// A page on its own canvas with a group fader, a touch caster, a "Holder" and, when modal, a
    /// full-screen "DarkPanel" that catches touches.
    static engine::GameObject* MakePageObject(engine::GameObject* parent, const std::string& name, bool modal)
    {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::ui::Canvas>();
        go->AddComponent<engine::ui::CanvasGroup>();
        go->AddComponent<RadiusRaycaster>();
        if (modal)
        {
            // The zero size does not matter, since the panel is stretched over its parent straight
            // after.
            engine::GameObject* dark = MakeImage(go, "DarkPanel", {0, 0});
            dark->GetComponent<engine::ui::RectTransform>()->StretchToParent();
        }
        // The holder must not take touches itself: its 800 by 800 area would otherwise catch those
        // that land beside a button.
        MakeImage(go, "Holder", {800, 800})->GetComponent<engine::ui::Image>()->raycastTarget = false;
        return go;
    }
    static engine::GameObject* AddButton(engine::GameObject* parent, const std::string& name, engine::Vector2 center,
                                         engine::Vector2 size = {200, 80})
    {
        engine::GameObject* go = MakeImage(parent, name, size, center);
        go->AddComponent<engine::ui::Button>();
        go->AddComponent<RadiusTouchUI>();
        return go;
    }
    template <class T> T* MakePage(const std::string& name, bool modal)
    {
        // The page component is added last, when the canvas, group, holder and button it may look
        // for are already in place.
        engine::GameObject* go = MakePageObject(handlerObject, name, modal);
        AddButton(go->FindChild("Holder"), "ButtonHome", {0, 0});
        return go->AddComponent<T>();
    }

    void PressKey(engine::KeyCode key) { backend.PressKey(key); }

    engine::GameObject* handlerObject = nullptr;
    UIHandler* handler = nullptr;
};
