/*
 * Each frame, a press of Escape closes at most one page.
 */
#include "screens/BackKey.h"

#include "engine/core/Input.h"
#include "screens/ScreenPage.h"

void BackKey::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ScreenPage::CloseTopPage();
}
