/*
 * Gathers one answer from each enabled caster and passes on a single winner. Casters enter and
 * leave the list themselves when they are enabled and disabled. Raycast borrows a holder per
 * caster, keeps those with a hit, lets GetBestRaycastResult choose, and then gives the holders
 * back to the pool.
 */
#include "ui/RadiusRaycastHandler.h"

#include "ui/RadiusRaycaster.h"

#include <algorithm>

RadiusRaycastHandler* RadiusRaycastHandler::I()
{
    return _instance.Get();
}

void RadiusRaycastHandler::Awake()
{
    _instance = this;
    m_pool.reserve(POOL_SIZE);
    for (std::size_t i = 0; i < POOL_SIZE; ++i) m_pool.push_back(std::make_unique<RadiusRaycasterResult>());
    m_rayCasterResults.reserve(POOL_SIZE);
}

void RadiusRaycastHandler::OnDestroy()
{
    // Clears the shared reference only if it still points here, so destroying an old handler
    // leaves a newer one registered.
    if (_instance.Get() == this) _instance.Reset();
}

void RadiusRaycastHandler::AddToList(RadiusRaycaster* r)
{
    // A duplicate entry would make the same caster run twice per pass.
    if (std::find(m_enabledList.begin(), m_enabledList.end(), r) == m_enabledList.end()) m_enabledList.push_back(r);
}

void RadiusRaycastHandler::RemoveFromList(RadiusRaycaster* r)
{
    std::erase(m_enabledList, r);
}

std::unique_ptr<RadiusRaycasterResult> RadiusRaycastHandler::GetRadiusRaycasterResult()
{
    // An empty pool is no error: the extra holder joins the pool on return, which can then grow
    // past POOL_SIZE.
    if (m_pool.empty()) return std::make_unique<RadiusRaycasterResult>();
    std::unique_ptr<RadiusRaycasterResult> r = std::move(m_pool.front());
    // The move left a null pointer in front, which must not be handed out next.
    m_pool.erase(m_pool.begin());
    return r;
}

void RadiusRaycastHandler::ReturnRadiusRaycasterResult(std::unique_ptr<RadiusRaycasterResult> r)
{
    r->m_eventData = nullptr;
    r->m_rayCaster = nullptr;
    // Clearing keeps the reserved capacity, so the next hit needs no allocation.
    r->m_list.clear();
    m_pool.push_back(std::move(r));
}

void RadiusRaycastHandler::GetBestRaycastResult(std::vector<engine::ui::RaycastResult>& resultAppendList)
{
    if (m_rayCasterResults.empty()) return;
    // The first after ordering by RadiusRaycasterResult::Compare.
    const RadiusRaycasterResult* best = m_rayCasterResults.front().get();
    // Only a strictly better hit replaces the current one, so on a tie the caster earlier in the
    // list wins.
    for (const auto& r : m_rayCasterResults)
        if (RadiusRaycasterResult::Compare(*r, *best) < 0) best = r.get();
    engine::ui::RaycastResult hit = best->m_list.front();
    // The caster numbered its hit within its private list, where it was 0; here it becomes the
    // position in the shared list, such as 3 after three existing results.
    hit.index = static_cast<int>(resultAppendList.size());
    resultAppendList.push_back(hit);
}

void RadiusRaycastHandler::Raycast(const engine::ui::PointerEventData& eventData,
                                   std::vector<engine::ui::RaycastResult>& resultAppendList)
{
    m_rayCasterResults.clear();
    for (RadiusRaycaster* caster : m_enabledList)
    {
        std::unique_ptr<RadiusRaycasterResult> holder = GetRadiusRaycasterResult();
        holder->m_eventData = &eventData;
        holder->m_rayCaster = caster;
        caster->RaycastManual(eventData, holder->m_list);
        if (holder->m_list.empty())
            ReturnRadiusRaycasterResult(std::move(holder));
        else
            m_rayCasterResults.push_back(std::move(holder));
    }
    GetBestRaycastResult(resultAppendList);
    // Holders go back only after the best hit was copied out, because returning one clears its
    // list.
    for (auto& holder : m_rayCasterResults) ReturnRadiusRaycasterResult(std::move(holder));
    m_rayCasterResults.clear();
}
