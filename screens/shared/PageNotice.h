#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine::ui
{
class Text;
}

/// A line a page says for a few seconds over its own widgets, on a dark plate, white and wrapped (why a replay
/// cannot be watched). It takes no touches. On the plate's object, hidden until shown.
class PageNotice : public engine::Component
{
public:
    static constexpr float SHOWN_SECONDS = 5.0f;

    /// A hidden notice of `size` at `position` in `parent`.
    static PageNotice* Create(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position);

    void Show(const std::string& text);
    void Hide();
    bool IsShown() const;
    engine::ui::Text* m_tmpMessage = nullptr;

protected:
    void Update() override;

private:
    float m_left = 0.0f;
};
