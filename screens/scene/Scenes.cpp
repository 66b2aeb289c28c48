#include "screens/scene/Scenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "foundation/Backgrounds.h"
#include "foundation/DoOnMainThread.h"
#include "game/GamePlayScene.h"
#include "game/MapData.h"
#include "game/MixLevels.h"
#include "screens/menu/MainMenu.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/ReplaysEntry.h"
#include "screens/menu/SongInfoUIElement.h"
#include "screens/menu/UICalibration.h"
#include "screens/menu/UIReplays.h"
#include "screens/menu/UISelectBG.h"
#include "screens/menu/UISetting.h"
#include "screens/menu/UISettingMore.h"
#include "screens/play/ResultReplayEntry.h"
#include "screens/play/UIGameComplete.h"
#include "screens/play/UIPause.h"
#include "screens/play/UIRevive.h"
#include "screens/scene/GlobalLoader.h"
#include "screens/scene/PlayScenePages.h"
#include "screens/scene/SceneAds.h"
#include "screens/scene/SceneLinks.h"
#include "screens/scene/SceneTransationManager.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/SaveProblemNotice.h"
#include "screens/shared/ScreenPage.h"
#include "screens/shared/UILoading.h"
#include "screens/shared/UIWaiting.h"
#include "screens/shared/UiFactory.h"
#include "songs/BackgroundData.h"
#include "songs/SongDataFactory.h"
#include "songs/SongServer.h"
#include "songs/UserDataManager.h"
#include "ui/PageFocus.h"
#include "ui/RadiusRaycastHandler.h"
#include "ui/SecondCanvasUI.h"

#include <cmath>

using engine::GameObject;

namespace
{
// Drawing orders of the pages, above the play scene's HUD (10): later ones cover earlier ones.
constexpr int MENU_ORDER = 20;
constexpr int SIDE_PAGE_ORDER = 30;
constexpr int SETTINGS_MORE_ORDER = 32; // over the settings page it opens from
constexpr int CALIBRATION_ORDER = 34;
constexpr int REVIVE_ORDER = 40;
constexpr int PAUSE_ORDER = 45;
constexpr int RESULT_ORDER = 50;
constexpr int LOADING_ORDER = 100;
constexpr int WAITING_ORDER = 110;

/// Keeps a page at its own drawing order instead of the page manager's running count.
template <class Page> Page* AtOrder(Page* page, int order)
{
    page->m_standAlone = true;
    page->template GetComponent<engine::ui::Canvas>()->sortingOrder = order;
    return page;
}

/// The scene's page manager; the pages are its children. The radius touch handler comes first, so
/// that every page's caster finds it when the page is first shown.
GameObject* PageManager()
{
    GameObject::Create("RadiusRaycastHandler")->AddComponent<RadiusRaycastHandler>();
    GameObject* object = GameObject::Create("UIHandler");
    object->AddComponent<UIHandler>()->m_isNeedDestroy = true;
    object->AddComponent<PageFocus>();
    return object;
}

/// A scenery picture standing behind the background page, seen by the menu's second camera.
engine::Prefab BackgroundPreview(const std::string& picture)
{
    return {"EVR", [picture](GameObject& root) {
                root.SetTag("EVR");
                auto* board = root.AddComponent<engine::BillboardRenderer>();
                const auto sprite = engine::ui::Sprites::Get("ui/" + picture);
                board->texture = sprite ? sprite->texture() : nullptr;
                // The background page sizes it to its camera's view (`PreviewBoards`).
                board->size = {56.25f, 100.0f};
            }};
}

BackgroundDataSave Background(const Backgrounds::Entry& entry)
{
    const std::string name(entry.name);
    BackgroundDataSave bg;
    bg.m_id = entry.id;
    bg.m_unlockType = entry.songsToUnlock == 0 ? UnlockType::None : UnlockType::Songs;
    bg.m_songUnlock = entry.songsToUnlock;
    bg.m_unlocked = bg.m_unlockType == UnlockType::None;
    bg.m_selected = entry.id == Backgrounds::LIST.front().id;
    bg.m_bgData.m_id = entry.id;
    bg.m_bgData.m_spriteButton = "ui/thumb_" + name;
    bg.m_bgData.m_bgInGame = BackgroundPreview("bg_" + name);
    return bg;
}

/// The frame over the background preview, on a canvas of its own above the background page; it pulses
/// when the background in use is shown.
void BuildSecondCanvas()
{
    GameObject* root = GameObject::Create("SecondCanvasUI");
    // Under the background page: the pulse grows past the preview's frame, and the page's panel covers it.
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = SIDE_PAGE_ORDER - 1;
    auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {UiFactory::REFERENCE_WIDTH, UiFactory::REFERENCE_HEIGHT};
    scaler->matchWidthOrHeight = 0.5f;
    // The pulse stays in the band of the preview, above the background page's panel, which fades in
    // while it plays.
    engine::ui::RectTransform* band = UiFactory::Rect(root, "PreviewBand", {4000, 3000});
    band->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    band->SetPivot({0.5f, 0.0f});
    band->SetAnchoredPosition({0, UISelectBG::PANEL_TOP});
    band->gameObject()->AddComponent<engine::ui::RectMask2D>();
    engine::ui::Image* frame =
        UiFactory::Picture(band->gameObject(), "FrameBorder", "thumb_frame_selected", {620, 700}, {0, 0});
    frame->rectTransform().SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    frame->rectTransform().SetAnchoredPosition({0, 380});
    frame->raycastTarget = false;
    frame->SetAlpha(0.0f);
    auto* second = root->AddComponent<SecondCanvasUI>();
    second->m_IsNeedDestroy = true;
    second->m_frameBoder = frame;
}

template <class T> T* Keep(const char* name)
{
    if (T* live = T::Instance()) return live;
    return GameObject::Create(name)->AddComponent<T>();
}
} // namespace

void Scenes::EnsureManagers()
{
    Nuvari::Utils::DoOnMainThread::Instance()->Initial();
    Keep<MapData>("MapData");
    if (!BackgroundData::Instance())
    {
        // The backgrounds on offer; the first is free and selected, the others come with completed songs.
        auto* backgrounds = Keep<BackgroundData>("BackgroundData");
        for (const Backgrounds::Entry& entry : Backgrounds::LIST) backgrounds->m_listBG.push_back(Background(entry));
    }
    Keep<MenuResourceLoader>("MenuResourceLoader");
    // The catalogue is read now, so that the menu built in this same pass has its rows.
    SongDataFactory* catalogue = Keep<SongDataFactory>("SongDataFactory");
    if (catalogue->m_listSongData.empty())
        catalogue->LoadCatalogue(catalogue->m_cataloguePath.empty() ? SongServer::CataloguePath()
                                                                    : catalogue->m_cataloguePath);
    Keep<UserDataManager>("UserDataManager");
    Keep<GlobalLoader>("GlobalLoader");
    SceneAds::Ensure();
}

void Scenes::BuildMenu()
{
    EnsureManagers();
    GameObject* managerObject = GameObject::Create("MenuManager");
    auto* manager = managerObject->AddComponent<MenuManager>();
    manager->m_IsNeedDestroy = true;
    manager->m_audioSourceMusic = GameObject::Create("MenuMusic", managerObject)->AddComponent<engine::AudioSource>();
    manager->m_audioSourceMusic->SetLoop(true);
    manager->m_audioSourceMusic->SetGroup(engine::AudioGroup::Music);
    manager->m_audioSourceMusic->SetVolume(MixLevels::MUSIC);
    manager->m_audioSourceSound = GameObject::Create("MenuSound", managerObject)->AddComponent<engine::AudioSource>();
    manager->m_audioSourceSound->SetVolume(MixLevels::EFFECTS);

    // The second camera looks at the background preview; it is on while the background page shows. It
    // stands back far enough that its view, 100 units high at the preview, is wider than the preview's
    // slide of 50: the sliding picture is in sight from the slide's first frame.
    GameObject* second = GameObject::Create("SecondCamera");
    auto* camera = second->AddComponent<engine::Camera>();
    camera->depth = 1;
    second->transform().SetPosition({150.0f, 5.0f, 80.0f - 50.0f / std::tan(engine::Mathf::Deg2Rad * 30.0f)});
    second->transform().LookAt({150.0f, 5.0f, 80.0f});
    second->SetActive(false);

    GameObject* pages = PageManager();
    MainMenu* menu = AtOrder(MainMenu::Create(pages), MENU_ORDER);
    menu->m_secondCamera = camera;
    manager->m_mainMenu = menu;
    // Without a pointer the menu starts on the current song's Play (the first song's on a fresh install).
    pages->GetComponent<PageFocus>()->AddStartChoice([menu](const UIPage& page) -> engine::ui::Button* {
        const UserDataManager* store = UserDataManager::Instance();
        if (&page != menu || !store || !store->m_userData) return nullptr;
        const SongInfoUIElement* row = menu->GetSongInfoUIElement(store->m_userData->m_songIndex);
        if (!row && !menu->m_listSongInfoUI.empty()) row = menu->m_listSongInfoUI.front();
        return row ? row->m_btnPlay : nullptr;
    });
    AtOrder(UISetting::Create(pages), SIDE_PAGE_ORDER);
    AtOrder(UISettingMore::Create(pages), SETTINGS_MORE_ORDER);
    AtOrder(UICalibration::Create(pages), CALIBRATION_ORDER);
    AtOrder(UISelectBG::Create(pages), SIDE_PAGE_ORDER);
    AtOrder(UIReplays::Create(pages), SIDE_PAGE_ORDER);
    ReplaysEntry::Attach(*menu);
    AtOrder(UILoading::Create(pages), LOADING_ORDER);
    AtOrder(UIWaiting::Create(pages), WAITING_ORDER);
    BuildSecondCanvas();
    SaveProblemNotice::Create();
}

void Scenes::BuildGamePlay(GameProgress* progress)
{
    EnsureManagers();
    GameObject* pages = PageManager();
    UILoading* loading = AtOrder(UILoading::Create(pages), LOADING_ORDER);
    UIRevive* revive = AtOrder(UIRevive::Create(pages), REVIVE_ORDER);
    UIGameComplete* result = AtOrder(UIGameComplete::Create(pages), RESULT_ORDER);
    ResultReplayEntry::Attach(*result);
    UIPause* pause = AtOrder(UIPause::Create(pages), PAUSE_ORDER);
    AtOrder(UIWaiting::Create(pages), WAITING_ORDER);
    SaveProblemNotice::Create();
    GameObject* links = GameObject::Create("SceneLinks");
    auto* playPages = links->AddComponent<PlayScenePages>(loading, revive, result, pause);
    GamePlayLinks played = links->AddComponent<SceneLinks>()->Links(playPages);
    if (progress) played.progress = progress;
    GamePlayScene::Build(played, GamePlayScene::DefaultActors(), UiFactory::TouchWithMargins);
}

void Scenes::Register()
{
    engine::SceneManager::RegisterScene(SceneTransationManager::MENU_SCENE, [](engine::Scene&) { BuildMenu(); });
    engine::SceneManager::RegisterScene(SceneTransationManager::GAME_SCENE, [](engine::Scene&) { BuildGamePlay(); });
}

void Scenes::StartAtMenu()
{
    Register();
    SceneTransationManager::Load(SceneTransationManager::MENU_SCENE);
}
