#pragma once

#include "engine/core/Component.h"
#include "mymusic/ImportQueue.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// Files and folders dropped onto the song list become songs of the player's own: each gets a row at the
/// list's end that shows its analysis as it goes ("Analysing NAME 40%"), made on a worker so frames never wait,
/// and that turns into the song's row when it is done, or says why the file could not be added.
class MyMusicDrops : public engine::Component
{
public:
    /// The list's content, where the rows go.
    engine::GameObject* m_content = nullptr;

    void Awake() override;
    void Update() override;

private:
    struct Pending
    {
        std::string path;
        std::shared_ptr<const mymusic::ImportProgress> progress;
        engine::GameObject* row = nullptr;
        engine::ui::Text* status = nullptr;
        float failedFor = -1.0f; // seconds a refusal has shown; negative while the import runs
    };

    void Drop(const std::string& path);
    engine::GameObject* StatusRow(const std::string& text, engine::ui::Text** status);
    void Finish(const mymusic::ImportQueue::Finished& finished);

    std::unique_ptr<mymusic::ImportQueue> m_queue;
    std::vector<Pending> m_pending;
};
