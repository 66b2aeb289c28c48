/*
 * Forwards the flag to the scene's presets, skipping inactive or disabled ones.
 */
#include "ui/PreSetHandler.h"

#include "engine/core/SceneManager.h"
#include "ui/PreSet.h"

void PreSetHandler::Setup(bool editor)
{
    for (PreSet* preset : engine::FindObjectsOfType<PreSet>())
        if (preset->isActiveAndEnabled()) preset->SetUp(editor);
}
