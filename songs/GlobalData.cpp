#include "songs/GlobalData.h"

#include "engine/core/SceneManager.h"

namespace Nuvari::Utils
{

void GlobalData::Awake()
{
    engine::GameObject* self = gameObject();
    engine::DontDestroyOnLoad(self);
    auto found = cache.find(self->name());
    // An entry whose object is gone no longer holds the name, so a new object may take it.
    if (found == cache.end() || !found->second.IsAlive() || found->second.Get() == self)
    {
        cache[self->name()] = self;
        return;
    }
    engine::Destroy(self);
}

} // namespace Nuvari::Utils
