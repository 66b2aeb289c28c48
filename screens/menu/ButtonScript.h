#pragma once

#include "engine/core/Component.h"

namespace engine::ui
{
class Button;
class Image;
class Text;
} // namespace engine::ui
struct BackgroundDataSave;

/// One background on the background page: its picture, how it is unlocked (or "USING"), the progress
/// towards a song-count unlock, and the select button.
class ButtonScript : public engine::Component
{
public:
    static ButtonScript* Create(engine::GameObject* parent, BackgroundDataSave* record);

    /// The saved record, shared with the progress store.
    BackgroundDataSave* data = nullptr;
    engine::ui::Image* m_imgLayout = nullptr;
    engine::ui::Image* m_imgIcon = nullptr;
    engine::ui::Image* m_imgbtnSelect = nullptr;
    engine::ui::Image* m_lock = nullptr;
    engine::GameObject* m_slider = nullptr;
    engine::ui::Image* m_progressBar = nullptr;
    engine::ui::Text* m_songNum = nullptr;
    engine::ui::Text* m_songCount = nullptr; ///< beside the bar: completed songs of those needed
    engine::ui::Image* m_imgUse = nullptr;   ///< the face of an unlocked background not in use: "use this"
    engine::ui::Button* m_btnSelect = nullptr;
    engine::ui::Text* m_text = nullptr;

    /// Unlocks by completed songs when the count is reached, then shows the record's state.
    void CheckData();
    void SelectBackGround();

protected:
    void Start() override;
    void OnEnable() override;
};
