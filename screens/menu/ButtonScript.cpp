/*
 * Builds one background's tile and keeps its look in step with the saved record. Create makes all
 * the widgets for every state once, and CheckData then shows, hides and relabels them according to
 * the record's unlocked and selected flags and its unlock type. A press goes through
 * SelectBackGround, which writes the choice to the store and then asks the background page to
 * update its buttons. The record is not owned here and has to outlive the tile.
 */
#include "screens/menu/ButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/PlatformLog.h"
#include "screens/menu/UISelectBG.h"
#include "screens/shared/MenuResourceLoader.h"
#include "screens/shared/ScreenPage.h"
#include "screens/shared/ScreenTrace.h"
#include "screens/shared/UiFactory.h"
#include "songs/BackgroundDataSave.h"
#include "songs/UserDataManager.h"
#include "ui/SecondCanvasUI.h"

#include <algorithm>

using engine::GameObject;
namespace ui = engine::ui;

ButtonScript* ButtonScript::Create(GameObject* parent, BackgroundDataSave* record)
{
    ui::Image* frame =
        UiFactory::Picture(parent, "Background" + std::to_string(record->m_id), "thumb_frame", {248, 416});
    GameObject* root = frame->gameObject();
    // The component is added before its fields are filled, so code that runs as it wakes cannot
    // count on them yet; OnEnable checks for this.
    auto* button = root->AddComponent<ButtonScript>();
    button->data = record;
    button->m_imgLayout = frame;
    button->m_imgIcon = UiFactory::Picture(root, "Thumb", "thumb_forest", {200, 356});
    // The thumbnail and the lock lie on top of the frame but take no touches themselves.
    button->m_imgIcon->raycastTarget = false;
    button->m_lock = UiFactory::Picture(root, "Lock", "icon_lock", {90, 90}, {0, 40});
    button->m_lock->raycastTarget = false;
    button->m_btnSelect = UiFactory::MakeButton(root, "ButtonSelect", "button_blue", {220, 100}, {0, -150});
    // The image of the button itself, kept so that CheckData can swap its face for each state.
    button->m_imgbtnSelect = button->m_btnSelect->GetComponent<ui::Image>();
    // The select button's faces (in use, level, video, gem) are all light.
    button->m_text = UiFactory::Label(button->m_btnSelect->gameObject(), "Text", "", 34, {200, 70}, {0, 5},
                                      UiFactory::InkOn("button_blue"), true);
    button->m_text->resizeTextForBestFit = true;
    button->m_text->resizeTextMinSize = 18;
    button->m_text->resizeTextMaxSize = 34;
    // Its text is empty, as the others' are: a check mark says what pressing it does.
    button->m_imgUse = UiFactory::Icon(button->m_btnSelect->gameObject(), "icon_check", {64, 64}, {0, 5});
    button->m_imgUse->gameObject()->SetActive(false);
    button->m_slider = UiFactory::DarkPlate(root, "Slider", {232, 116}, {0, -136})->gameObject();
    UiFactory::Picture(button->m_slider, "Frame", "progress_frame", {140, 36}, {-36, -26})->raycastTarget = false;
    // Shares its centre with the frame: 128 by 24 inside 140 by 36 leaves a border of 6 on each
    // side.
    button->m_progressBar = UiFactory::Picture(button->m_slider, "Fill", "progress_fill", {128, 24}, {-36, -26});
    button->m_progressBar->type = ui::Image::Type::Filled;
    button->m_progressBar->fillMethod = ui::Image::FillMethod::Horizontal;
    button->m_progressBar->SetFillAmount(0.0f);
    button->m_songNum =
        UiFactory::Label(button->m_slider, "SongNum", "", 28, {208, 44}, {0, 24}, engine::Color::white(), true);
    button->m_songNum->resizeTextForBestFit = true;
    button->m_songNum->resizeTextMinSize = 16;
    button->m_songNum->resizeTextMaxSize = 28;
    // The plate is see-through, and the pictures under its lower corner are light: a second layer there.
    UiFactory::Picture(button->m_slider, "CountBacking", "plate_dark", {76, 40}, {74, -26})->raycastTarget = false;
    // Sits on the backing at the same centre. The bar's frame ends at x = 34 (-36 + 70) and the
    // backing starts at 36 (74 - 38), so the two do not overlap.
    button->m_songCount =
        UiFactory::Label(button->m_slider, "SongCount", "", 26, {72, 40}, {74, -26}, engine::Color::white(), true);
    return button;
}

void ButtonScript::Start()
{
    m_btnSelect->onClick.AddListener([this] {
        // The click is traced before the record is checked, so presses on a locked background
        // appear in the trace as well.
        ScreenTrace::Click("backgrounds", "ButtonSelect");
        SelectBackGround();
    });
}

void ButtonScript::OnEnable()
{
    // Skips the call while Create has not yet set the record and the thumbnail; later activations
    // refresh the tile from the record.
    if (data && m_imgIcon) CheckData();
}

void ButtonScript::CheckData()
{
    if (!data) return;
    const auto& pictures = MenuResourceLoader::Get();
    m_imgIcon->SetSprite(data->m_bgData.m_spriteButton);
    // The parts that belong to a single state are hidden first, and the branches below turn on the
    // ones they need. This way nothing remains from the state shown before.
    m_slider->SetActive(false);
    m_imgUse->gameObject()->SetActive(false);
    UserDataManager* store = UserDataManager::Instance();
    int completed = 0;
    // Without a store or its data the count stays 0.
    if (store && store->m_userData)
        completed = static_cast<int>(std::count_if(store->m_userData->m_listSongDataSave.begin(),
                                                   store->m_userData->m_listSongDataSave.end(),
                                                   [](const SongDataSave& song) { return song.m_isCompleted; }));
    // Tested before anything is drawn, and for a locked record only, so an unlocked one does not
    // cause another store update or trace line. With 10 songs needed, the tenth completed song
    // meets the condition.
    if (store && completed >= data->m_songUnlock && !data->m_unlocked)
    {
        store->UpdateUnlockBackGround(data->m_id);
        if (RunTrace::IsOn())
            RunTrace::Write(ScreenTrace::Line("unlock").Add("background", data->m_id).AddText("by", "songs"));
    }
    if (data->m_unlocked)
    {
        m_lock->gameObject()->SetActive(false);
        m_btnSelect->gameObject()->SetActive(true);
        m_text->SetText("");
        if (data->m_selected)
        {
            // Drawing the selected tile also updates the page's preview, so CheckData has an
            // effect beyond its own widgets.
            if (UISelectBG* page = ScreenPage::GetMenu<UISelectBG>()) page->ChangePreviewBG(data->m_bgData.m_bgInGame);
            m_imgbtnSelect->SetSprite(pictures.m_btnUsing);
            if (SecondCanvasUI* frame = SecondCanvasUI::Instance()) frame->ScaleBoder();
            m_text->SetText("USING");
        }
        else
        {
            // An unlocked background not in use has no text; the check icon stands in its place.
            m_imgbtnSelect->SetSprite(pictures.m_btnNotusing);
            m_imgUse->gameObject()->SetActive(true);
        }
    }
    else
    {
        // The select button's visibility is left to the cases below, because a song-count unlock
        // hides it.
        m_lock->gameObject()->SetActive(true);
        m_text->SetText("");
        switch (data->m_unlockType)
        {
        case UnlockType::Level:
            m_btnSelect->gameObject()->SetActive(true);
            m_imgbtnSelect->SetSprite(pictures.m_btnUnlockByLevel);
            // A level of 5 reads "Level Unlock : 5". The video and gem cases leave the text empty
            // and rely on their sprites.
            m_text->SetText("Level Unlock : " + std::to_string(data->m_levelUnlock));
            break;
        case UnlockType::VideoAds:
            m_btnSelect->gameObject()->SetActive(true);
            m_imgbtnSelect->SetSprite(pictures.m_btnUnlockByAds);
            break;
        case UnlockType::Gem:
            m_btnSelect->gameObject()->SetActive(true);
            m_imgbtnSelect->SetSprite(pictures.m_btnUnlockByGem);
            break;
        case UnlockType::Songs:
        {
            m_slider->SetActive(true);
            m_btnSelect->gameObject()->SetActive(false);
            m_songNum->SetText("Play " + std::to_string(data->m_songUnlock) + " songs");
            // The count is capped at the target so that the label cannot read more than full: 3
            // completed of 10 gives "3/10", and 12 would give "10/10".
            m_songCount->SetText(std::to_string(std::min(completed, data->m_songUnlock)) + "/" +
                                 std::to_string(data->m_songUnlock));
            PlatformLog::Info("songNumber : " + std::to_string(completed) +
                              "?data.m_songUnlock : " + std::to_string(data->m_songUnlock));
            // 3 of 10 fills 0.3 of the bar. A target of zero or less counts as full, which avoids
            // a division by zero.
            const float share =
                data->m_songUnlock > 0 ? static_cast<float>(completed) / static_cast<float>(data->m_songUnlock) : 1.0f;
            ui::DOFillAmount(*m_progressBar, share, 0.2f);
            break;
        }
        case UnlockType::None: break;
        }
    }
    // The frame follows the selected flag alone, whichever branch ran above.
    m_imgLayout->SetSprite(data->m_selected ? pictures.m_contentSelected : pictures.m_contentUnSelected);
}

void ButtonScript::SelectBackGround()
{
    // A locked background cannot be selected, whatever its unlock type; the press ends here.
    if (!data || !data->m_unlocked) return;
    // The store is updated before the page, so the page refreshes after the new choice has been
    // handed over.
    if (UserDataManager* store = UserDataManager::Instance()) store->UpdateSelectedBackGround(data->m_id);
    if (UISelectBG* page = ScreenPage::GetMenu<UISelectBG>()) page->ButtonUpdate();
}
