// One frame of a page with 200 widgets in a scroll view (50 rows of a sliced panel, a title, a button and
// its caption): the layout pass, one pointer through the radius casters, and the draw list.
#include "bench/support/AllocationCounter.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/RadiusRaycastHandler.h"
#include "ui/RadiusRaycaster.h"
#include "ui/RadiusTouchUI.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace
{
using namespace engine;
using namespace engine::ui;

// Each row makes four widgets (the row itself, title, button and caption), hence 200 in all.
constexpr int ROWS = 50;

/// Glyphs with a texture, so that texts cost what they cost in a window (headless fonts draw nothing).
class BenchTexture final : public Texture
{
public:
    BenchTexture() : Texture(512, 512) {}
};
// Answers every character with the same glyph, scaled by the pixel size, so text layout and quads
// are exercised without loading or rasterising a font file.
class BenchFont final : public Font
{
public:
    // The reference is to the one shared glyph, which the next call overwrites, so a caller has to
    // finish with it before asking for another. At size 48 the box is 26.4 by 33.6 and the advance
    // 28.8.
    const Glyph& GetGlyph(char32_t, int pixelSize) override
    {
        m_glyph.texture = &m_texture;
        m_glyph.uv = {0, 0, 0.05f, 0.05f};
        m_glyph.box = {0, 0, 0.55f * static_cast<float>(pixelSize), 0.7f * static_cast<float>(pixelSize)};
        m_glyph.advance = 0.6f * static_cast<float>(pixelSize);
        return m_glyph;
    }
    // Ascent and descent add up to the size itself; the line height leaves 0.16 of it between
    // lines, 7.68 at size 48.
    float Ascent(int size) const override { return 0.76f * static_cast<float>(size); }
    float Descent(int size) const override { return 0.24f * static_cast<float>(size); }
    float LineHeight(int size) const override { return 1.16f * static_cast<float>(size); }

private:
    BenchTexture m_texture;
    Glyph m_glyph;
};
// Texts keep a plain pointer to this font, so it is a global that outlives every page.
BenchFont g_font;

Text* AddText(GameObject* go, const std::string& text, int size)
{
    auto* t = go->AddComponent<Text>(text, size);
    t->font = &g_font;
    return t;
}

GameObject* Widget(GameObject* parent, const std::string& name, Vector2 size, Vector2 at = {})
{
    return RectTransform::Create(parent, name, size, at)->gameObject();
}

/// The page, built once per benchmark in a headless engine.
struct Page
{
    // Must stay above the engine: members are constructed in order of declaration, and the engine
    // takes the backend in its constructor.
    HeadlessBackend backend{{.width = 720, .height = 1280}};
    Engine engine{backend};
    Canvas* canvas = nullptr;

    Page()
    {
        // A benchmark of an engine that did not start would measure nothing.
        if (auto started = engine.Start(); !started) throw std::runtime_error(started.ErrorText());
        GameObject::Create("Handler")->AddComponent<RadiusRaycastHandler>();
        GameObject* root = GameObject::Create("SongList");
        canvas = root->AddComponent<Canvas>();
        // The window is two thirds of this on both axes (720 / 1080 and 1280 / 1920), so the scale
        // is the same whichever axis the scaler goes by.
        root->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
        root->AddComponent<CanvasGroup>();
        root->AddComponent<RadiusRaycaster>();
        GameObject* view = Widget(root, "ScrollView", {1000, 1500});
        view->AddComponent<RectMask2D>();
        auto* scroll = view->AddComponent<ScrollRect>();
        GameObject* content = Widget(view, "Content", {0, 0});
        auto* contentRect = content->GetComponent<RectTransform>();
        // Anchored to both top corners with the pivot on the top edge, so the content spans the
        // view's width and grows downwards as rows are added.
        contentRect->SetAnchors({0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        auto* group = content->AddComponent<VerticalLayoutGroup>();
        group->spacing = 12;
        // The height follows from the rows: 50 of 180 plus 49 gaps of 12 make 9588 units against a
        // view of 1500, so fewer than eight full rows' worth shows through the mask at a time.
        content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < ROWS; ++i)
        {
            GameObject* row = Widget(content, "Row", {1000, 180});
            auto* bar = row->AddComponent<Image>();
            bar->SetSprite("ui/panel");
            bar->type = Image::Type::Sliced;
            Widget(row, "Title", {600, 80}, {-150, 0});
            // The title has just been created as the row's first child, so index 0 finds it; a
            // widget added before it would take the text instead.
            AddText(row->GetChild(0), "Song number " + std::to_string(i), 48);
            GameObject* play = Widget(row, "ButtonPlay", {240, 120}, {340, 0});
            play->AddComponent<Image>()->SetSprite("ui/button_green");
            play->AddComponent<Button>();
            play->AddComponent<RadiusTouchUI>();
            AddText(Widget(play, "Caption", {200, 80}), "PLAY", 44);
        }
        scroll->SetContent(contentRect);
        // One full frame runs here, so a benchmark starts from a page the engine has already
        // processed.
        engine.RunFrame();
    }
};

void BM_PageFrame(benchmark::State& state)
{
    Page page;
    DrawList list;
    PointerEventData pointer;
    pointer.position = {560, 900};
    std::vector<RaycastResult> results;
    page.canvas->Rebuild(&list); // the first pass lays out texts and sizes the buffers: the steady state
    EventSystem::current()->RaycastAll(pointer, results);
    // Read after the warm-up calls, so what they allocate is left out of the count.
    const long before = AllocationCount();
    for (auto _ : state)
    {
        page.canvas->Rebuild(nullptr); // layout, as the event system does before touches
        EventSystem::current()->RaycastAll(pointer, results);
        // Without this the list would grow with every iteration, and the triangle count would be a
        // sum over frames instead of one frame's.
        list.Clear();
        page.canvas->Rebuild(&list); // the drawing pass
        benchmark::DoNotOptimize(results.data());
    }
    // A mean over the iterations: 0 means the loop allocated nothing, while 0.25 would mean one
    // allocation in every four frames. The counter covers the whole program, not just the page.
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["hits"] = static_cast<double>(results.size());
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_PageFrame)->Unit(benchmark::kMicrosecond);

// With a null list Rebuild does the layout without drawing, so this gives the layout's share of
// BM_PageFrame.
void BM_LayoutOnly(benchmark::State& state)
{
    Page page;
    // Warm-up: the first pass does work that later ones need not repeat, and it must fall before
    // the first reading.
    page.canvas->Rebuild(nullptr);
    const long before = AllocationCount();
    for (auto _ : state) page.canvas->Rebuild(nullptr);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMicrosecond);

void BM_RaycastOnly(benchmark::State& state)
{
    Page page;
    // Casting needs widgets that have been laid out; doing it once here keeps the layout out of
    // the measured time.
    page.canvas->Rebuild(nullptr);
    PointerEventData pointer;
    pointer.position = {560, 900};
    std::vector<RaycastResult> results;
    // Lets the result vector reach its working size before allocations are counted.
    EventSystem::current()->RaycastAll(pointer, results);
    const long before = AllocationCount();
    for (auto _ : state) EventSystem::current()->RaycastAll(pointer, results);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastOnly)->Unit(benchmark::kMicrosecond);
} // namespace
