/*
 * Builds the console's canvas, panel and three texts once, in the constructor, and afterwards only
 * sizes, fills and toggles them. Show and ShowFrameTime read the screen size on each visible call,
 * so a resized window is followed without any event. Both derive their measures from LetterSize,
 * and Show takes its line count from LinesShown, which keeps letters, wrapping and panel in step.
 * Positions are offsets from the parent's centre, with y growing upwards.
 */
#include "console/ConsoleView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderResources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ui = engine::ui;

namespace
{
constexpr const char* MONO_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
/// Share of the screen's height the panel covers.
constexpr float PANEL_SHARE = 0.45f;
/// A letter's advance in the monospaced font, as a share of its size.
constexpr float LETTER_WIDTH = 0.61f;
/// How far below the top edge the frame time sits, as a share of the screen's height.
constexpr float FRAME_TIME_DROP = 0.1f;

/// The lines cut to `width` letters, so a long answer goes on below instead of off the screen.
std::vector<std::string> Wrapped(const std::vector<std::string>& lines, std::size_t width)
{
    // The width must not be zero, or the loop below would never advance; Show passes at least 8.
    // An empty line gives the inner loop nothing to do, so it is added separately to keep its row.
    std::vector<std::string> out;
    for (const std::string& line : lines)
    {
        if (line.empty()) out.emplace_back();
        for (std::size_t at = 0; at < line.size(); at += width) out.push_back(line.substr(at, width));
    }
    return out;
}

// Creates one text object under the parent. Without render resources, or when the font file does
// not load, the text keeps the font it was created with, and the widths reckoned from LETTER_WIDTH
// are then only approximate.
ui::Text* Words(engine::GameObject& parent, const char* name, ui::TextAnchor alignment, engine::Color color)
{
    auto* text = engine::GameObject::Create(name, &parent)->AddComponent<ui::Text>("", 16);
    text->alignment = alignment;
    text->wrap = false;
    text->raycastTarget = false;
    text->SetColor(color);
    if (engine::IRenderResources* resources = engine::RenderResources::Get())
        if (engine::Font* mono = resources->LoadFont(MONO_FONT)) text->font = mono;
    return text;
}
} // namespace

ConsoleView::ConsoleView(engine::GameObject& parent)
{
    engine::GameObject* root = engine::GameObject::Create("ConsoleCanvas", &parent);
    root->AddComponent<ui::Canvas>()->sortingOrder = SORTING_ORDER;
    m_panel = engine::GameObject::Create("Panel", root)->AddComponent<ui::Image>();
    m_panel->SetColor({0.04f, 0.05f, 0.09f, 0.88f});
    m_panel->raycastTarget = false;
    m_answers = Words(*m_panel->gameObject(), "Answers", ui::TextAnchor::LowerLeft, {0.85f, 0.92f, 0.85f, 1.0f});
    m_prompt = Words(*m_panel->gameObject(), "Prompt", ui::TextAnchor::MiddleLeft, {1.0f, 0.9f, 0.45f, 1.0f});
    m_frameTime = Words(*root, "FrameTime", ui::TextAnchor::UpperRight, {1.0f, 1.0f, 0.6f, 1.0f});
    // Both parts start hidden; the panel appears with Show(true, ...) and the frame time with the
    // first text that is not empty.
    m_panel->gameObject()->SetActive(false);
    m_frameTime->gameObject()->SetActive(false);
}

int ConsoleView::LetterSize(int height)
{
    // A height of 1080 gives 1080 / 48 = 22; below 576 pixels the size stays at 12, and from 1536
    // on it stays at 32.
    return std::clamp(height / 48, 12, 32);
}

int ConsoleView::LinesShown(int height)
{
    const float panel = static_cast<float>(height) * PANEL_SHARE;
    return std::max(1, static_cast<int>(panel / (static_cast<float>(LetterSize(height)) * 1.25f)) - 2);
}

void ConsoleView::Show(bool open, const std::vector<std::string>& lines, const std::string& typed)
{
    m_panel->gameObject()->SetActive(open);
    if (!open) return;
    const auto width = static_cast<float>(std::max(1, engine::Screen::width()));
    const int height = std::max(1, engine::Screen::height());
    const int size = LetterSize(height);
    const float line = static_cast<float>(size) * 1.25f;
    const float panel = static_cast<float>(height) * PANEL_SHARE;
    const float margin = static_cast<float>(size) * 0.6f;
    // The canvas's origin is the screen's centre; the panel hangs from the top edge.
    m_panel->rectTransform().SetSizeDelta({width, panel});
    // At a height of 1080 the panel's centre lies at 540 - 243 = 297, which puts its upper edge
    // exactly on the screen's.
    m_panel->rectTransform().SetAnchoredPosition({0, static_cast<float>(height) * 0.5f - panel * 0.5f});
    const float inner = width - 2 * margin;
    m_prompt->fontSize = size;
    m_prompt->rectTransform().SetSizeDelta({inner, line});
    // The prompt sits one margin above the panel's lower edge, and half a line is added because
    // the position is that of its centre.
    m_prompt->rectTransform().SetAnchoredPosition({0, -panel * 0.5f + margin + line * 0.5f});
    m_prompt->SetText("> " + typed + "_");
    const auto shown = static_cast<std::size_t>(LinesShown(height));
    // A width of 1920 with letters of size 22 leaves 1893.6 pixels inside the margins, and 1893.6
    // / 13.42 gives 141 letters a row.
    const auto letters = static_cast<std::size_t>(std::max(8.0f, inner / (static_cast<float>(size) * LETTER_WIDTH)));
    const std::vector<std::string> wrapped = Wrapped(lines, letters);
    std::string text;
    // Starts far enough in to keep the newest rows. The comparison comes before the subtraction
    // because the sizes are unsigned and would wrap around when fewer rows exist than fit.
    for (std::size_t i = wrapped.size() > shown ? wrapped.size() - shown : 0; i < wrapped.size(); ++i)
        text += (text.empty() ? "" : "\n") + wrapped[i];
    m_answers->fontSize = size;
    m_answers->lineSpacing = 1.0f;
    const float answers = panel - 2 * margin - line;
    m_answers->rectTransform().SetSizeDelta({inner, answers});
    m_answers->rectTransform().SetAnchoredPosition({0, panel * 0.5f - margin - answers * 0.5f});
    m_answers->SetText(text);
}

void ConsoleView::ShowFrameTime(const std::string& text)
{
    m_frameTime->gameObject()->SetActive(!text.empty());
    if (text.empty()) return;
    const int height = std::max(1, engine::Screen::height());
    const int size = LetterSize(height);
    const auto width = static_cast<float>(std::max(1, engine::Screen::width()));
    m_frameTime->fontSize = size;
    // The box is 12 letter sizes wide and centred 6.5 sizes from the right edge, which leaves a
    // gap of half a size beside it.
    m_frameTime->rectTransform().SetSizeDelta({static_cast<float>(size) * 12, static_cast<float>(size) * 1.4f});
    // Below the top corner, where a top banner would cover it.
    m_frameTime->rectTransform().SetAnchoredPosition(
        {width * 0.5f - static_cast<float>(size) * 6.5f, static_cast<float>(height) * (0.5f - FRAME_TIME_DROP)});
    m_frameTime->SetText(text);
}
