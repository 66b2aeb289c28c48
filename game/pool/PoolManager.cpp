/*
 * Keeps a list of weak references per template name and treats an object's active flag as the only
 * record of whether it is in use. Awake publishes the pool and fills the lists through Init; after
 * that, requests scan a list for an inactive object and fall back on Spawn. Lookups go through
 * ListOf, or the same check in GetCount, so an unknown key throws before anything changes.
 */
#include "game/pool/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/PlatformLog.h"
#include "game/pool/PoolKeyError.h"

#include <algorithm>
#include <string>

PoolManager::PoolManager(std::vector<TypePool> types) : typesOfPool(std::move(types)) {}

void PoolManager::Awake()
{
    Instance = this;
    Init();
}

void PoolManager::OnDestroy()
{
    // A newer pool may already have replaced this one; clearing the pointer regardless would cut
    // callers off from it.
    if (Instance == this) Instance = nullptr;
}

void PoolManager::Init()
{
    if (m_Initialized) return;
    m_ListPools.clear();
    for (const TypePool& group : typesOfPool)
        for (const PrefabParticles& entry : group.ListObject)
        {
            const std::string& key = entry.Prefab.name();
            if (!entry.Prefab.IsValid())
            {
                PlatformLog::Warning("The pool entry \"" + entry.Name + "\" has no template; skipped");
                continue;
            }
            // A second entry of the same name adds nothing at build time.
            if (m_ListPools.contains(key)) continue;
            std::vector<engine::WeakRef<engine::GameObject>> list;
            MakeInstances(entry, entry.Total, list);
            m_ListPools.emplace(key, std::move(list));
        }
    m_Initialized = true;
}

void PoolManager::MakeInstances(const PrefabParticles& entry, int count,
                                std::vector<engine::WeakRef<engine::GameObject>>& list)
{
    for (int i = 0; i < count; ++i)
    {
        engine::GameObject* object = engine::Instantiate(entry.Prefab, gameObject());
        // Inactive means free, so a new object has to be switched off before it can be handed out.
        object->SetActive(false);
        list.emplace_back(object);
    }
}

std::vector<engine::WeakRef<engine::GameObject>>& PoolManager::ListOf(std::string_view key)
{
    const auto found = m_ListPools.find(key);
    if (found == m_ListPools.end()) throw PoolKeyError(key);
    return found->second;
}

// Nothing is reserved here: until the caller activates the object, another call can return the
// same one. References whose object is gone are passed over.
engine::GameObject* PoolManager::GetFreeObject(std::string_view name)
{
    if (!m_Initialized) return nullptr;
    auto& list = ListOf(name);
    for (const auto& ref : list)
        if (engine::GameObject* object = ref.Get(); object && !object->activeSelf()) return object;
    // Spawn appends to the same list, so the new object is its last element.
    Spawn(name, 1);
    return list.empty() ? nullptr : list.back().Get();
}

engine::GameObject* PoolManager::GetFreeObjectPool(std::string_view name, const engine::Vector3& pos, bool isActive)
{
    engine::GameObject* object = GetFreeObject(name);
    if (!object)
    {
        PlatformLog::Error("GetFreeObject null: " + std::string(name));
        return nullptr;
    }
    // Moved before it is activated, so that code run on activation already sees the new position.
    object->transform().SetPosition(pos);
    object->SetActive(isActive);
    // An effect plays only when its user starts it after the hand-out.
    if (auto* effect = object->GetComponent<engine::ParticleSystem>()) effect->Stop();
    return object;
}

// Entries that share a name all contribute: a count of 3 with two matching valid entries makes 6
// objects.
void PoolManager::Spawn(std::string_view keyName, int count)
{
    auto& list = ListOf(keyName);
    for (const TypePool& group : typesOfPool)
        for (const PrefabParticles& entry : group.ListObject)
            if (entry.Prefab.IsValid() && entry.Prefab.name() == keyName) MakeInstances(entry, count, list);
}

int PoolManager::GetCount(std::string_view keyName) const
{
    const auto found = m_ListPools.find(keyName);
    if (found == m_ListPools.end()) throw PoolKeyError(keyName);
    return static_cast<int>(found->second.size());
}

void PoolManager::ResetAll()
{
    for (auto& [key, list] : m_ListPools)
        for (const auto& ref : list)
            if (engine::GameObject* object = ref.Get()) object->SetActive(false);
}

void PoolManager::DesSpawn(std::string_view name, bool isDestroy)
{
    auto& list = ListOf(name);
    if (!isDestroy)
    {
        for (const auto& ref : list)
            if (engine::GameObject* object = ref.Get(); object && object->activeSelf()) object->SetActive(false);
        return;
    }
    // The object and its reference go in one pass, so the list keeps no entry for what was
    // destroyed here. Free objects stay in the pool.
    std::erase_if(list, [](const engine::WeakRef<engine::GameObject>& ref) {
        engine::GameObject* object = ref.Get();
        if (!object || !object->activeSelf()) return false;
        engine::Destroy(object);
        return true;
    });
}
