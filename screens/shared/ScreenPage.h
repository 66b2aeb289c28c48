#pragma once

#include "ui/UIHandler.h"
#include "ui/UIPage.h"

#include <string>

/// Base of the game's pages, on the page system's `UIPage`: each page is the root of its own canvas
/// under the scene's `UIHandler`, shown and hidden with Enable, and gets every click of its buttons in
/// OnButtonClicked, told apart by the button object's name. Back (Escape) reaches the top page through
/// its touch caster (`OnBackButtonDown`) and closes it when it allows it. Openings, closings and clicks go
/// to the trace under the page's name.
class ScreenPage : public UIPage
{
public:
    explicit ScreenPage(std::string pageName) : m_pageName(std::move(pageName)) {}

    void Enable(bool bEnable) override;
    bool IsShown() const { return IsEnabled(); }
    const std::string& PageName() const { return m_pageName; }
    /// Clicks a button of this page by name from code (the way a touch does); false when there is none.
    bool Click(const std::string& buttonName);
    /// Back closes this page; the main menu and the pages of a run keep it false.
    bool m_closeOnBack = true;

    /// The scene's page of type T, shown or not; nullptr when there is none.
    template <class T> static T* GetMenu()
    {
        UIHandler* handler = UIHandler::I();
        return handler ? handler->GetMenu<T>() : nullptr;
    }
    void OnBackButtonDown() override;

protected:
    void Awake() override;
    /// Wires every button of the page, also those made since it woke: its clicks reach OnButtonClicked and
    /// the trace, and it takes touches first within its margin.
    void WireButtons();

private:
    std::string m_pageName;
};
