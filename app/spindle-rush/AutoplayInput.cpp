/*
 * Turns the automatic player's actions into input injected in the headless backend, and adds such
 * a player to play scenes as they load. The sinks and the scene listener hold the backend by
 * reference, so it must outlive them.
 */
#include "app/spindle-rush/AutoplayInput.h"

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/GamePlayScene.h"

Autoplay::PointerSink AutoplayInput::Pointer(engine::HeadlessBackend& backend)
{
    // Up has a call of its own; other actions share InjectPointer, whose flag is true only for
    // Down.
    return [&backend](Autoplay::PointerAction action, engine::Vector2 position) {
        if (action == Autoplay::PointerAction::Up)
            backend.ReleasePointer(position);
        else
            backend.InjectPointer(action == Autoplay::PointerAction::Down, position);
    };
}

Autoplay::KeySink AutoplayInput::Keys(engine::HeadlessBackend& backend)
{
    return [&backend](engine::KeyCode key, bool down) { backend.InjectKey(key, down); };
}

Autoplay::StickSink AutoplayInput::Stick(engine::HeadlessBackend& backend)
{
    return [&backend](float x) { backend.InjectPadAxis(engine::PadAxis::LeftX, x); };
}

void AutoplayInput::DriveEveryRun(AutoplayMode mode, engine::HeadlessBackend& backend)
{
    engine::SceneManager::AddSceneLoadedListener([mode, &backend](engine::Scene& scene) {
        // The listener is called for other scenes too and leaves them without a player.
        if (scene.name() != GamePlayScene::NAME) return;
        engine::GameObject::Create("Autoplay")
            ->AddComponent<Autoplay>(mode, Pointer(backend), Keys(backend), Stick(backend));
    });
}
