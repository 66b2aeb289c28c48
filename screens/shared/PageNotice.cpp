/*
 * Shows a short message over a page and takes it away again by itself. Create builds the plate,
 * its backing and its label and leaves them switched off; Show sets the text and the time left and
 * switches the plate on, and Update counts that time down to Hide.
 */
#include "screens/shared/PageNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/shared/UiFactory.h"

#include <vector>

PageNotice* PageNotice::Create(engine::GameObject* parent, engine::Vector2 size, engine::Vector2 position)
{
    engine::ui::Image* plate = UiFactory::DarkPlate(parent, "Notice", size, position);
    // Two more layers of the half-see-through plate: what lies behind it no longer shows through.
    for (const char* layer : {"Backing2", "Backing3"})
        UiFactory::Picture(plate->gameObject(), layer, "plate_dark", {0, 0})->rectTransform().StretchToParent();
    auto* notice = plate->gameObject()->AddComponent<PageNotice>();
    notice->m_tmpMessage = UiFactory::Label(plate->gameObject(), "Message", "", 34, {size.x - 40.0f, size.y - 16.0f},
                                            {}, engine::Color::white());
    notice->m_tmpMessage->wrap = true;
    std::vector<engine::ui::Image*> layers;
    plate->gameObject()->GetComponentsInChildren<engine::ui::Image>(layers, true);
    for (engine::ui::Image* layer : layers) layer->raycastTarget = false;
    plate->gameObject()->SetActive(false);
    return notice;
}

void PageNotice::Show(const std::string& text)
{
    m_tmpMessage->SetText(text);
    // Set afresh on each call, so a second message shown while the first is up gets its full five
    // seconds.
    m_left = SHOWN_SECONDS;
    gameObject()->SetActive(true);
}

void PageNotice::Hide()
{
    m_left = 0.0f;
    gameObject()->SetActive(false);
}

bool PageNotice::IsShown() const
{
    // Asks the whole hierarchy: a notice inside a hidden page counts as not shown.
    return gameObject()->activeInHierarchy();
}

void PageNotice::Update()
{
    // Unscaled: a page may show it while the game's time stands still.
    m_left -= engine::Time::unscaledDeltaTime();
    if (m_left <= 0.0f) Hide();
}
