/*
 * Runs the console frame by frame: Update checks for a covering advertisement, opens on a key
 * press, claims or releases the keyboard, reads the keys and then redraws the view. A typed line
 * goes from ReadKeys through Submit to the command list, and the answers come back through Print
 * into m_lines, which the view draws. Awake has to run first, since it creates the view and
 * registers the commands. m_claims is filled only while the console is open and uncovered.
 */
#include "console/DeveloperConsole.h"

#include "ads/AdHelper.h"
#include "console/GameCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/RunTrace.h"

#include <cstdio>

using engine::KeyCode;

namespace
{
bool AdCoversGame()
{
    using Nuvari::Utils::AdHelper;
    return AdHelper::IsInstanceValid() && AdHelper::Instance()->IsAdCoveringGame();
}

/// Printable ASCII only: the console's font and commands need no more, and a control character would
/// only confuse the line.
std::string Printable(const std::string& text)
{
    // The backquote is left out because its key opens and closes the console.
    std::string kept;
    for (const char c : text)
        if (c >= ' ' && c <= '~' && c != '`') kept += c;
    return kept;
}
} // namespace

engine::GameObject* DeveloperConsole::Create()
{
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    engine::DontDestroyOnLoad(object);
    object->AddComponent<DeveloperConsole>();
    return object;
}

void DeveloperConsole::Awake()
{
    // Holds a plain pointer to this component, not ownership of it. Destroying the component drops
    // the one lasting reference, and the weak pointers given out by LaterPrint then expire.
    m_self = std::make_shared<DeveloperConsole*>(this);
    m_view = std::make_unique<ConsoleView>(*gameObject());
    AddGameCommands(*this);
}

void DeveloperConsole::Open()
{
    if (m_open) return;
    m_open = true;
    // Keeps ReadKeys from running in the frame of opening, where the same key press would close
    // the console again.
    m_openedThisFrame = true;
}

void DeveloperConsole::Close()
{
    m_open = false;
    // Destroying the claims gives the keyboard back to the game.
    m_claims.clear();
}

void DeveloperConsole::OnDisable()
{
    Close();
    // The view is hidden here because Update, which normally redraws it, does not run while the
    // component is disabled.
    m_view->Show(false, m_lines, m_typed);
    m_view->ShowFrameTime("");
}

void DeveloperConsole::Print(const std::string& line)
{
    m_lines.push_back(line);
    if (m_lines.size() > MAX_LINES) m_lines.erase(m_lines.begin());
    if (RunTrace::IsOn())
        RunTrace::Write(RunTrace::Line("console", engine::Time::timeAsDouble(), {}).AddText("text", line));
}

ConsolePrint DeveloperConsole::LaterPrint()
{
    std::weak_ptr<DeveloperConsole*> self = m_self;
    return [self](const std::string& line) {
        if (const auto console = self.lock()) (*console)->Print(line);
    };
}

void DeveloperConsole::Submit(const std::string& line)
{
    Print("> " + line);
    m_history.Add(line);
    m_commands.Run(line, [this](const std::string& answer) { Print(answer); });
}

bool DeveloperConsole::Pressed(KeyCode key) const
{
    // The claims are made in key order from the first key after None.
    const auto index = static_cast<std::size_t>(key) - 1;
    // With no claims held, as under an advertisement, every key reads as not pressed.
    return index < m_claims.size() && m_claims[index]->GetKeyDown();
}

void DeveloperConsole::ReadKeys()
{
    if (Pressed(KeyCode::Escape) || Pressed(KeyCode::F1) || Pressed(KeyCode::BackQuote))
    {
        // Returns at once, so text and other keys from the closing frame are dropped.
        Close();
        return;
    }
    // Text goes in before the special keys are looked at, so letters arriving in the same frame as
    // Return still belong to the line that is sent.
    Type(engine::Input::inputString());
    if (Pressed(KeyCode::Backspace) && !m_typed.empty()) m_typed.pop_back();
    if (Pressed(KeyCode::Tab)) Complete();
    if (Pressed(KeyCode::UpArrow)) m_typed = m_history.Older(m_typed);
    if (Pressed(KeyCode::DownArrow)) m_typed = m_history.Newer(m_typed);
    if (Pressed(KeyCode::Return))
    {
        const std::string line = m_typed;
        m_typed.clear();
        Submit(line);
    }
}

void DeveloperConsole::Type(const std::string& text)
{
    constexpr std::size_t MAX_TYPED = 200;
    m_typed += Printable(text);
    if (m_typed.size() > MAX_TYPED) m_typed.resize(MAX_TYPED);
}

void DeveloperConsole::Complete()
{
    ConsoleCommands::Completion completion = m_commands.Complete(m_typed);
    m_typed = completion.line;
    if (completion.candidates.empty()) return;
    std::string choices;
    for (const std::string& candidate : completion.candidates) choices += (choices.empty() ? "" : "  ") + candidate;
    Print(choices);
}

void DeveloperConsole::UpdateFrameTime()
{
    // A stored 0.0 means that there is no sample yet, and the first frame is taken whole. After a
    // steady 16 ms, one frame of 36 ms moves the figure to 15.2 + 1.8 = 17.0.
    const double ms = engine::Time::unscaledDeltaTime() * 1000.0;
    // Smoothed over about half a second at 60 frames a second, so the figure can be read.
    m_frameMs = m_frameMs == 0.0 ? ms : m_frameMs * 0.95 + ms * 0.05;
    if (!m_showFrameTime)
    {
        // The average above is kept up even while hidden, so the figure is current as soon as it
        // is switched on.
        m_view->ShowFrameTime("");
        return;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.1f ms", m_frameMs);
    m_view->ShowFrameTime(text);
}

void DeveloperConsole::Update()
{
    const bool covered = AdCoversGame();
    if (!m_open)
    {
        if (!covered && (engine::Input::GetKeyDown(KeyCode::F1) || engine::Input::GetKeyDown(KeyCode::BackQuote)))
            Open();
    }
    // An advertisement over the console takes the keys as it takes the screen.
    if (m_open && covered) m_claims.clear();
    if (m_open && !covered)
    {
        // Claims are taken once and held across frames; the list is empty again after closing or
        // after an advertisement, and is then rebuilt in full.
        if (m_claims.empty())
            for (int key = 1; key < static_cast<int>(KeyCode::Count); ++key)
                m_claims.push_back(std::make_unique<engine::KeyClaim>(static_cast<KeyCode>(key)));
        if (!m_openedThisFrame) ReadKeys();
    }
    // Cleared only after the check above, so keys are read from the next frame on.
    m_openedThisFrame = false;
    m_view->Show(m_open, m_lines, m_typed);
    UpdateFrameTime();
}
