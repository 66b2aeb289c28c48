#pragma once

#include "screens/shared/ScreenPage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Camera;
}
namespace engine::ui
{
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine::ui
class ScrollOcclusion;
class SongInfoUIElement;
struct SongDataSave;

/// The main menu: a spinning record with the title and stars of the song now previewing, the gem
/// balance, the buttons to the settings and background pages, and the scrolling song list.
class MainMenu : public ScreenPage
{
public:
    /// Derived titles this long or longer scroll on the disc.
    static constexpr std::size_t SCROLL_TITLE_LENGTH = 16;
    static constexpr float DARK_FILL_HOLD = 3.0f;
    static constexpr float DARK_FILL_FADE = 1.0f;

    MainMenu() : ScreenPage("menu") { m_closeOnBack = false; }
    /// Builds the page with one row per catalogue song, hidden.
    static MainMenu* Create(engine::GameObject* handler);

    int32_t m_songCurrentPlay = 0;
    engine::GameObject* m_songContent = nullptr;
    std::vector<SongInfoUIElement*> m_listSongInfoUI;
    engine::ui::Text* m_tmpSongName = nullptr;
    engine::ui::Image* m_discTrans = nullptr;
    engine::ui::Image* m_imgDiscStatus = nullptr;
    std::vector<engine::ui::Image*> m_listStar;
    engine::ui::CanvasGroup* m_groupDarkFill = nullptr;
    engine::ui::Image* m_bg = nullptr;
    /// The song list's scroll view, which switches off the rows scrolled out of view.
    ScrollOcclusion* m_scrollView = nullptr;
    engine::ui::ScrollRect* m_scrollRect = nullptr;
    engine::Camera* m_secondCamera = nullptr;
    engine::ui::RectTransform* m_holder = nullptr;
    engine::ui::Text* m_tmpGem = nullptr;

    void ResetMe();
    SongInfoUIElement* GetSongInfoUIElement(int Id) const;
    void SetSongCurrent(const SongDataSave& data);
    void DiscPlay();
    void DiscPause();
    void ChangeBg();
    /// Makes one row per catalogue song under m_songContent, in catalogue order.
    void LoadDataIntoUIEditor();

    /// The title as the song's file base name spells it: the part before the first "_", with a space
    /// before every capital letter after the first character ("WinterWaltz_04" gives "Winter Waltz").
    static std::string DerivedTitle(const std::string& name);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnButtonClicked(engine::ui::Button* button) override;

private:
    engine::Coroutine DarkFill();
    void OnDownload(int id);
};
