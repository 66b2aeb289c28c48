#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/BaseRaycaster.h"
#include "ui/RadiusRaycasterResult.h"

#include <memory>
#include <vector>

/// The one raycast module of the scene's event system for radius touches: asks every enabled
/// `RadiusRaycaster` for its best widget and hands only the best of all to the event system.
/// Allocates nothing in the steady state: result holders come from a pool.
class RadiusRaycastHandler : public engine::ui::BaseRaycaster
{
public:
    static constexpr std::size_t POOL_SIZE = 50;

    /// The handler of the scene, or nullptr.
    static RadiusRaycastHandler* I();

    void Raycast(const engine::ui::PointerEventData& eventData,
                 std::vector<engine::ui::RaycastResult>& resultAppendList) override;
    engine::Camera* eventCamera() const override { return nullptr; }

    void AddToList(RadiusRaycaster* r);
    void RemoveFromList(RadiusRaycaster* r);
    const std::vector<RadiusRaycaster*>& enabledList() const { return m_enabledList; }

    std::unique_ptr<RadiusRaycasterResult> GetRadiusRaycasterResult();
    void ReturnRadiusRaycasterResult(std::unique_ptr<RadiusRaycasterResult> r);
    void GetBestRaycastResult(std::vector<engine::ui::RaycastResult>& resultAppendList);
    std::size_t poolSize() const { return m_pool.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::WeakRef<RadiusRaycastHandler> _instance;
    std::vector<std::unique_ptr<RadiusRaycasterResult>> m_pool;
    std::vector<RadiusRaycaster*> m_enabledList;
    std::vector<std::unique_ptr<RadiusRaycasterResult>> m_rayCasterResults;
};
