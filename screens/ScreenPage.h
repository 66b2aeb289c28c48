#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <string>
#include <vector>

namespace engine::ui
{
class Button;
class CanvasGroup;
} // namespace engine::ui

/// Base of the game's pages: a page is the root of its own canvas, shown and hidden with Enable (a
/// short fade; touches are off while it fades out), and gets every click of its buttons in
/// OnButtonClicked, told apart by the button object's name. Open pages form a stack: Back (Escape)
/// closes the top one that allows it. Openings, closings and clicks go to the trace.
class ScreenPage : public engine::Component
{
public:
    static constexpr float FADE_IN = 0.2f;
    static constexpr float FADE_OUT = 0.15f;

    explicit ScreenPage(std::string pageName);
    ~ScreenPage() override;

    /// The first page of type T in the loaded scenes, shown or not; nullptr when there is none.
    template <class T> static T* GetMenu()
    {
        for (ScreenPage* page : s_all)
            if (auto* typed = dynamic_cast<T*>(page)) return typed;
        return nullptr;
    }

    virtual void Enable(bool bEnable);
    bool IsShown() const { return m_shown; }
    const std::string& PageName() const { return m_pageName; }
    /// Clicks a button of this page by name from code (the way a touch does); false when there is none.
    bool Click(const std::string& buttonName);
    /// Back closes this page when it is the top one; the main menu keeps it false.
    bool m_closeOnBack = true;

    /// The top open page, or nullptr.
    static ScreenPage* TopPage();
    /// Back: closes the top open page that allows it; false when none did.
    static bool CloseTopPage();

protected:
    /// Every button below the page, routed by name; pages call it once their widgets exist.
    void WireButtons();
    virtual void OnButtonClicked(engine::ui::Button& button) { (void)button; }
    void OnDestroy() override;

private:
    void Route(engine::ui::Button& button);
    engine::ui::CanvasGroup& Group();

    std::string m_pageName;
    bool m_shown = false;
    static inline std::vector<engine::WeakRef<ScreenPage>> s_open;
    static inline std::vector<ScreenPage*> s_all;
};
