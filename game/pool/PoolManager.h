#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "game/pool/TypePool.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The play scene's object pool. It makes the configured instances of every template when it is created,
/// all as its own children, and hands them out by the template's name. Nothing is handed back: an object
/// is free exactly while it is inactive, so its user returns it by deactivating it. When every object of
/// a key is in use the pool makes one more. Main thread only.
class PoolManager : public engine::Component
{
public:
    /// The pool created last; every caller reaches the pool through it.
    static inline PoolManager* Instance = nullptr;

    /// The configuration, in order. Given here, it is in place when the pool builds itself at creation.
    explicit PoolManager(std::vector<TypePool> types = {});

    /// Builds the pool once; later calls do nothing.
    void Init();
    /// A free object of the key, moved to pos and switched to isActive, its particle effect stopped; more
    /// are made as needed. nullptr (logged) only when the pool was never built.
    engine::GameObject* GetFreeObjectPool(std::string_view name, const engine::Vector3& pos, bool isActive);
    /// The first free object of the key, unchanged, or a new one when none is free; nullptr when the
    /// pool was never built.
    engine::GameObject* GetFreeObject(std::string_view name);
    /// Makes count more instances for the key (count for each entry of that name).
    void Spawn(std::string_view keyName, int count);
    /// All objects of the key, free and in use.
    int GetCount(std::string_view keyName) const;
    /// Makes every pooled object free.
    void ResetAll();
    /// Frees every object of the key in use, or with isDestroy removes and destroys them.
    void DesSpawn(std::string_view name, bool isDestroy);

    // The keys above throw PoolKeyError for a key the pool does not hold, changing nothing.

    std::vector<TypePool> typesOfPool;
    std::map<std::string, std::vector<engine::WeakRef<engine::GameObject>>, std::less<>> m_ListPools;
    bool m_Initialized = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::WeakRef<engine::GameObject>>& ListOf(std::string_view key);
    void MakeInstances(const PrefabParticles& entry, int count, std::vector<engine::WeakRef<engine::GameObject>>& list);
};
