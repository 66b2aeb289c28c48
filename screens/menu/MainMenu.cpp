/*
 * Builds the main menu and runs its song list, turning disc, title, stars and gem balance. Create
 * lays out the widgets and fills the list with one row per catalogue song; Start then loads the
 * rows, begins the current song's preview and registers for download news. From there Update
 * drives the rows every frame, while OnDownload passes the end of a download to the row concerned.
 * The rows in m_listSongInfoUI are the shared state nearly every method works on. The download
 * listener holds a pointer to this page, so OnDestroy has to remove it.
 */
#include "screens/menu/MainMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/PlatformLog.h"
#include "foundation/VoskHelper.h"
#include "game/MapData.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/MyMusicRow.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/menu/UISelectBG.h"
#include "screens/menu/UISetting.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/UiFactory.h"
#include "songs/SongDataFactory.h"
#include "songs/UserDataManager.h"
#include "ui/ScrollOcclusion.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace
{
// Shared by the glow, the disc and its button, which keeps the three on one centre.
constexpr float DISC_Y = 560.0f;
// An estimated width per letter, used to work out how far a long title travels; the text itself is
// not measured.
constexpr float TITLE_LETTER_WIDTH = 40.0f;
constexpr float TITLE_SCROLL_TIME = 10.0f;
} // namespace

MainMenu* MainMenu::Create(engine::GameObject* handler)
{
    GameObject* root = UiFactory::Canvas("MainMenu", handler);
    auto* page = root->AddComponent<MainMenu>();
    // The background moves away with the panel, uncovering the background page's preview behind it.
    page->m_holder = UiFactory::Rect(root, "Holder", {0, 0});
    page->m_holder->StretchToParent();
    GameObject* holder = page->m_holder->gameObject();
    page->m_bg = UiFactory::Backdrop(holder, "bg_forest");

    // Top bar: the gem balance, then the background and settings buttons.
    ui::Image* gemPlate = UiFactory::DarkPlate(holder, "GemPlate", {330, 110}, {-330, 860});
    UiFactory::Icon(gemPlate->gameObject(), "gem_blue", {90, 90}, {-110, 4});
    page->m_tmpGem =
        UiFactory::Label(gemPlate->gameObject(), "Gems", "0", 52, {200, 90}, {40, 4}, engine::Color::white(), true);
    ui::Button* bgButton =
        UiFactory::MakeButton(holder, "ButtonBGSelected", "button_round_orange", {130, 130}, {290, 860});
    UiFactory::Icon(bgButton->gameObject(), "icon_background", {70, 70}, {0, 6});
    ui::Button* settings = UiFactory::MakeButton(holder, "ButtonSetting", "button_round_blue", {130, 130}, {440, 860});
    UiFactory::Icon(settings->gameObject(), "icon_settings", {70, 70}, {0, 6});

    // The record: it turns all the time; its centre plays and pauses the song now previewing.
    UiFactory::Picture(holder, "DiscGlow", "glow", {620, 620}, {0, DISC_Y})->raycastTarget = false;
    page->m_discTrans = UiFactory::Picture(holder, "Disc", "disc_spring", {440, 440}, {0, DISC_Y});
    page->m_discTrans->raycastTarget = false;
    ui::Button* discButton =
        UiFactory::MakeButton(holder, "ButtonDiscPlay", "button_round_green", {150, 150}, {0, DISC_Y});
    // The disc button's icon, which DiscPlay and DiscPause swap.
    page->m_imgDiscStatus = UiFactory::Icon(discButton->gameObject(), "icon_play", {76, 76}, {4, 6});
    ui::Image* titlePlate = UiFactory::DarkPlate(holder, "TitlePlate", {760, 150}, {0, 262});
    // More layers of the half-see-through plate, to 98 %: a cloud behind it showed as a lighter patch.
    for (const char* layer : {"Backing2", "Backing3", "Backing4", "Backing5"})
        UiFactory::Picture(titlePlate->gameObject(), layer, "plate_dark", {0, 0})->rectTransform().StretchToParent();
    // Clips the title to the plate while a long one scrolls through; the label has to be a child
    // of this mask.
    ui::RectTransform* titleMask = UiFactory::Rect(titlePlate->gameObject(), "TitleMask", {700, 80}, {0, 26});
    titleMask->gameObject()->AddComponent<ui::RectMask2D>();
    page->m_tmpSongName = UiFactory::Label(titleMask->gameObject(), "Title", "Choose a song", 54, {700, 80}, {0, 0},
                                           engine::Color::white(), true);
    // The x positions come out as -54, 0 and 54; at 40 wide the stars are 14 apart.
    for (int i = 0; i < 3; ++i)
        page->m_listStar.push_back(UiFactory::Picture(titlePlate->gameObject(), "Star" + std::to_string(i),
                                                      "star_empty", {40, 40},
                                                      {-54.0f + 54.0f * static_cast<float>(i), -32}));

    // The song list.
    ui::RectTransform* viewport = UiFactory::Rect(holder, "SongList", {1000, 1120}, {0, -380});
    viewport->gameObject()->AddComponent<ui::RectMask2D>();
    ui::Image* viewportHit = viewport->gameObject()->AddComponent<ui::Image>();
    // Fully transparent: the image is there to give the list area a surface for touches, not to be
    // seen.
    viewportHit->SetColor({1, 1, 1, 0});
    ui::RectTransform* content = UiFactory::Rect(viewport->gameObject(), "Content", {1000, 0});
    // Anchor and pivot are both at the top centre, so the list starts at the viewport's top edge
    // and grows downwards as rows are added.
    content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 18.0f;
    // The layout places the rows but leaves their sizes alone.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childAlignment = ui::TextAnchor::UpperCenter;
    layout->padding.top = 10;
    layout->padding.bottom = 30;
    // The content is created with a height of 0 and takes its real height from the rows, which
    // gives the scroll view its range.
    content->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    page->m_songContent = content->gameObject();
    page->m_scrollRect = viewport->gameObject()->AddComponent<ui::ScrollRect>();
    page->m_scrollRect->SetContent(content);
    page->m_scrollRect->movementType = ui::ScrollRect::MovementType::Elastic;
    page->m_scrollView = viewport->gameObject()->AddComponent<ScrollOcclusion>();

    // A child of the root and not of the holder, so it does not move with the panel. It starts
    // hidden, and Start shows it when the catalogue is still loading.
    ui::Image* dark = UiFactory::Cover(root, "DarkFill", {0.06f, 0.08f, 0.18f, 0.85f});
    page->m_groupDarkFill = dark->gameObject()->AddComponent<ui::CanvasGroup>();
    UiFactory::Label(dark->gameObject(), "Text", "Loading songs...", 56, {900, 100}, {0, 0}, engine::Color::white(),
                     true);
    dark->gameObject()->SetActive(false);

    // Needs m_songContent, so it runs once the list has been built.
    page->LoadDataIntoUIEditor();
    return page;
}

void MainMenu::LoadDataIntoUIEditor()
{
    // Counts down from the last child, so the indexes still to visit stay valid even if a child
    // leaves the list at once. With no children the loop does not run.
    for (std::size_t i = m_songContent->GetChildCount(); i-- > 0;) engine::Destroy(m_songContent->GetChild(i));
    // The old rows are being destroyed, so their pointers must go before new ones are added.
    // Without a catalogue the list stays empty.
    m_listSongInfoUI.clear();
    SongDataFactory* catalogue = SongDataFactory::Instance();
    if (!catalogue) return;
    for (const SongData& song : catalogue->m_listSongData)
    {
        SongInfoUIElement* row = SongInfoUIElement::Create(m_songContent, song.m_id);
        row->transform().SetLocalScale(engine::Vector3::one());
        m_listSongInfoUI.push_back(row);
    }
}

void MainMenu::Start()
{
    const SongDataFactory* catalogue = SongDataFactory::Instance();
    // The cover is needed only while the catalogue is unfinished; without a catalogue it stays
    // hidden too.
    if (catalogue && !catalogue->m_isLoadDone)
    {
        m_groupDarkFill->gameObject()->SetActive(true);
        m_groupDarkFill->alpha = 1.0f;
    }
    // Started in either case, since DarkFill ends by itself when the cover is not showing.
    StartCoroutine(DarkFill());
    UserDataManager* store = UserDataManager::Instance();
    // Falls back to song 0 when there is no saved data.
    const int current = store && store->m_userData ? store->m_userData->m_songIndex : 0;
    PlatformLog::Info("UserDataManager.Instance.m_userData.m_songIndex : " + std::to_string(current));
    if (SongDataFactory* live = SongDataFactory::Instance())
        live->SetDownloadListener([this](int id) { OnDownload(id); });
    for (SongInfoUIElement* row : m_listSongInfoUI)
    {
        row->LoadDataShowUI();
        if (row->m_id != current) continue;
        // A preview that throws is logged and passed over, so the remaining rows, the background
        // and the scroll setup below still get their turn.
        try
        {
            row->PlayPreview();
        }
        catch (const std::exception& error)
        {
            PlatformLog::Warning(std::string("The current song's preview did not start: ") + error.what());
        }
        if (auto* manager = MenuManager::Instance();
            manager && manager->m_audioSourceMusic && store && store->m_userData)
            manager->m_audioSourceMusic->SetMute(!store->m_userData->m_music);
    }
    MyMusicRow::AddRows(m_songContent);
    ChangeBg();
    // Comes after the last rows have been added, so that the whole list is in place for it.
    m_scrollView->Init();
}

engine::Coroutine MainMenu::DarkFill()
{
    co_await engine::WaitForSeconds(DARK_FILL_HOLD);
    // Nothing to fade when Start left the cover hidden.
    if (!m_groupDarkFill->gameObject()->activeSelf()) co_return;
    ui::DOFade(*m_groupDarkFill, 0.0f, DARK_FILL_FADE);
    // Waits as long as the fade takes, then switches the object off so that the invisible cover is
    // no longer active over the menu.
    co_await engine::WaitForSeconds(DARK_FILL_FADE);
    m_groupDarkFill->gameObject()->SetActive(false);
}

void MainMenu::OnDownload(int id)
{
    // The row follows its download in its own update; a finished audio download ends "Downloading...".
    SongInfoUIElement* row = GetSongInfoUIElement(id);
    const SongDataFactory* catalogue = SongDataFactory::Instance();
    if (!row || !catalogue) return;
    const SongDownloadState state = catalogue->GetDownloadState(id);
    // Failure is tested first. Otherwise the row leaves its downloading state once the clip is
    // there and the song download has stopped; in between, nothing changes here. For example, news
    // of a download still running falls through both tests.
    if (state.m_isFailed)
        row->ShowDownloadFailed();
    else if (const SongData* song = row->GetSongData(); song && song->m_audioClip && !state.m_isDownloadingSong)
        row->HideDownloading();
}

void MainMenu::OnDestroy()
{
    // Done before the base class cleans up, so that no download news reaches a page being
    // destroyed.
    if (SongDataFactory* catalogue = SongDataFactory::Instance()) catalogue->SetDownloadListener({});
    ScreenPage::OnDestroy();
}

void MainMenu::Update()
{
    UIPage::Update();
    // Ten degrees a second whatever the frame rate, which makes a full turn every 36 seconds; the
    // minus sign sets the direction.
    m_discTrans->transform().Rotate({0.0f, 0.0f, -10.0f * engine::Time::deltaTime()});
    if (const UserDataManager* store = UserDataManager::Instance(); store && store->m_userData)
    {
        // The balance is read from the store each frame, so a change shows without anyone telling
        // the menu.
        std::string gems;
        VoskHelper::FormatScoreString(gems, store->m_userData->m_gem);
        m_tmpGem->SetText(std::move(gems));
    }
    for (SongInfoUIElement* row : m_listSongInfoUI) row->OnUpdate();
}

void MainMenu::ResetMe()
{
    for (SongInfoUIElement* row : m_listSongInfoUI) row->ResetMe();
}

SongInfoUIElement* MainMenu::GetSongInfoUIElement(int Id) const
{
    for (SongInfoUIElement* row : m_listSongInfoUI)
        if (row->m_id == Id) return row;
    // Callers must expect nullptr: an id without a row is possible, for instance when the list is
    // empty.
    return nullptr;
}

std::string MainMenu::DerivedTitle(const std::string& name)
{
    // "JingleBells_Easy" is cut to "JingleBells" and becomes "Jingle Bells". Without an underscore
    // the whole name is used. Each capital after the first character gets a space, so "DJMix"
    // becomes "D J Mix".
    const std::string base = name.substr(0, name.find('_'));
    std::string title;
    for (std::size_t i = 0; i < base.size(); ++i)
    {
        if (i > 0 && base[i] >= 'A' && base[i] <= 'Z') title += ' ';
        title += base[i];
    }
    return title;
}

void MainMenu::SetSongCurrent(const SongDataSave& data)
{
    m_tmpSongName->SetText(data.m_songName);
    ui::RectTransform& title = m_tmpSongName->rectTransform();
    // The scroll of an earlier long title loops without end, so it has to be stopped before the
    // new title is placed.
    engine::Tweens::Kill(&title);
    // The length is taken from the title derived from m_name, while the label shows m_songName.
    const std::size_t length = DerivedTitle(data.m_name).size();
    if (length >= SCROLL_TITLE_LENGTH)
    {
        // A length of 20 gives 800: the title starts at x = 800, moves to -800 in
        // TITLE_SCROLL_TIME seconds and starts again from the right.
        const float distance = static_cast<float>(length) * TITLE_LETTER_WIDTH;
        title.SetAnchoredPosition({distance, 0});
        ui::DOAnchorPosX(title, -distance, TITLE_SCROLL_TIME)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    else
        title.SetAnchoredPosition({0, 0});
    const auto& pictures = MenuResourceLoader::Get();
    for (std::size_t i = 0; i < m_listStar.size(); ++i)
        m_listStar[i]->SetSprite(static_cast<int>(i) < data.m_starRate ? pictures.m_sprStarActive
                                                                       : pictures.m_sprStarDeactive);
}

void MainMenu::DiscPlay()
{
    // The icon shows what the next press will do, so a playing song gets the pause picture and
    // DiscPause sets the play picture.
    m_imgDiscStatus->SetSprite(MenuResourceLoader::Get().m_sprDiscPause);
}

void MainMenu::DiscPause()
{
    m_imgDiscStatus->SetSprite(MenuResourceLoader::Get().m_sprDiscPlay);
}

void MainMenu::ChangeBg()
{
    const auto& pictures = MenuResourceLoader::Get();
    // Background and disc are taken from the same season value, so they match.
    const MapData::TypeRoad season = MapData::CurrentSeason();
    m_bg->SetSprite(pictures.Background(season));
    m_discTrans->SetSprite(pictures.Disc(season));
}

void MainMenu::OnButtonClicked(ui::Button* button)
{
    // Buttons are told apart by the object names given in Create, so renaming one there means
    // changing it here. A page that does not exist is skipped.
    const std::string& name = button->gameObject()->name();
    if (name == "ButtonSetting")
    {
        if (UISetting* settings = GetMenu<UISetting>()) settings->Enable(true);
    }
    else if (name == "ButtonBGSelected")
    {
        if (UISelectBG* backgrounds = GetMenu<UISelectBG>()) backgrounds->Enable(true);
    }
    else if (name == "ButtonDiscPlay")
    {
        for (SongInfoUIElement* row : m_listSongInfoUI)
            if (row->m_id == m_songCurrentPlay) row->PlayPreview();
    }
}
