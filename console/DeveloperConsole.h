#pragma once

#include "console/ConsoleCommands.h"
#include "console/ConsoleHistory.h"
#include "console/ConsoleView.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
}

/// The developer console (`gmCommand` of the start-up manager): F1 or the key left of 1 opens and closes
/// it over either scene; it runs typed commands with history (Up, Down) and completion (Tab). While open it
/// holds the keyboard, so nothing behind it pauses, aims or restarts; an advertisement over it gets the keys.
/// The start-up manager switches it off at start and on again 0.1 s later when the start-up settings
/// enable it: switched off, it reads no key and draws nothing.
class DeveloperConsole : public engine::Component
{
public:
    static constexpr const char* OBJECT_NAME = "GMCommand";
    static constexpr std::size_t MAX_LINES = 200;

    /// The console's object, kept across scene loads, with the game's commands.
    static engine::GameObject* Create();

    bool IsOpen() const { return m_open; }
    void Open();
    void Close();
    /// Runs a line as if typed and sent with Return.
    void Submit(const std::string& line);
    /// Adds an answer line (also to the run trace).
    void Print(const std::string& line);
    /// A print for answers that come later; it does nothing once the console is gone.
    ConsolePrint LaterPrint();

    const std::vector<std::string>& lines() const { return m_lines; }
    void ClearLines() { m_lines.clear(); }
    const std::string& typed() const { return m_typed; }
    ConsoleCommands& commands() { return m_commands; }

    void ShowFrameTime(bool show) { m_showFrameTime = show; }
    bool IsFrameTimeShown() const { return m_showFrameTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ReadKeys();
    void Type(const std::string& text);
    void Complete();
    bool Pressed(engine::KeyCode key) const;
    void UpdateFrameTime();

    ConsoleCommands m_commands;
    ConsoleHistory m_history;
    std::unique_ptr<ConsoleView> m_view;
    /// Every key, in key order, while open and nothing covers the console (the window still takes F11 and
    /// F12 before the game sees them).
    std::vector<std::unique_ptr<engine::KeyClaim>> m_claims;
    std::vector<std::string> m_lines;
    std::string m_typed;
    bool m_open = false;
    bool m_openedThisFrame = false;
    bool m_showFrameTime = false;
    double m_frameMs = 0.0;
    /// Shared with the later prints of the ad commands, which may outlive the console: they check it.
    std::shared_ptr<DeveloperConsole*> m_self;
};
