/*
 * Builds the scenery of the current season once, then keeps it moving by reusing objects instead
 * of making new ones. Setup picks the season's entry, instantiates props and road segments under
 * one parent and starts endless spawn routines. Each frame shifts the segments and the active
 * pooled props towards negative z; a segment that reaches zero goes to the far end, and a prop
 * past its limit is deactivated. The spawn routines look for that inactive state, so scrolling and
 * spawning cooperate through the active flag.
 */
#include "game/RoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/PlatformLog.h"
#include "game/GameConfig.h"
#include "game/scenery/OtherObject.h"

#include <algorithm>
#include <cmath>
#include <string>

void RoadManager::Start()
{
    SetUp();
}

void RoadManager::SetUp()
{
    if (m_parent == nullptr) m_parent = gameObject();
    m_typeRoad = MapData::CurrentSeason();
    const auto season = static_cast<std::size_t>(m_typeRoad);
    // A season without an entry leaves this null, and both spawn methods return early on it.
    currentEviroment = season < m_enviroments.size() ? &m_enviroments[season] : nullptr;
    for (engine::GameObject* theme : m_listThemes)
        if (theme) theme->SetActive(false);
    if (season < m_listThemes.size() && m_listThemes[season]) m_listThemes[season]->SetActive(true);
    if (currentEviroment == nullptr)
    {
        PlatformLog::Warning("RoadManager: no scenery for season " + std::to_string(season));
        return;
    }
    MakeProps();
    MakeRoad();
    const engine::Vector3 right = RIGHT_PROP_SPAWN;
    StartCoroutine(SpawnObtacles(right, 0.0f));
    // The left edge mirrors the right one: x = 9.5 becomes -9.5, with the same height and
    // distance.
    StartCoroutine(SpawnObtacles({-right.x, right.y, right.z}, 0.0f));
    StartCoroutine(SpawnOtherObjects(0.0f));
}

void RoadManager::MakeProps()
{
    for (const engine::Prefab& prefab : currentEviroment->m_obtacle)
        for (int i = 0; i < poolCount; ++i)
        {
            // The copy keeps the template's name: the spawn search matches on it.
            engine::GameObject* copy = engine::Instantiate(prefab, m_parent);
            PlatformLog::Info(copy->name());
        }
    for (const engine::Prefab& prefab : currentEviroment->m_otherObject)
    {
        // Whether a template is pooled can be read only from an instance, so one is made first.
        // Placed scenery keeps that single copy at its own position; otherwise it counts as the
        // first of poolCount, and the loop below starts at 1.
        engine::GameObject* first = engine::Instantiate(prefab, m_parent);
        const OtherObject* other = first->GetComponent<OtherObject>();
        if (other != nullptr && !other->isPool)
        {
            first->transform().SetPosition(other->pos);
            first->SetActive(true);
            continue;
        }
        for (int i = 1; i < poolCount; ++i) engine::Instantiate(prefab, m_parent);
    }
}

void RoadManager::MakeRoad()
{
    for (int i = 0; i < SEGMENT_COUNT; ++i)
    {
        // Eight segments start at z = 0, 82, 164 and so on up to 574.
        const engine::Vector3 at{0.0f, 0.0f, SEGMENT_LENGTH * static_cast<float>(i)};
        engine::GameObject* segment =
            engine::Instantiate(currentEviroment->m_roadPrefabs, at, engine::Quaternion::identity(), m_parent);
        m_roads.push_back(segment);
        PlatformLog::Info(currentEviroment->name + " : " + currentEviroment->m_roadPrefabs.name());
    }
}

void RoadManager::Update()
{
    const float step = GameConfig::ROAD_SPEED * engine::Time::deltaTime();
    MoveRoad(step);
    MoveProps(step);
}

void RoadManager::MoveRoad(float step)
{
    const std::size_t count = m_roads.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        engine::GameObject* segment = m_roads[i];
        if (segment->activeSelf()) segment->transform().Translate({0.0f, 0.0f, -step});
        engine::Transform& t = segment->transform();
        // The list order never changes, so the predecessor of a segment that reaches zero is the
        // furthest one. With a first step of 1, segment 0 drops to -1 and is put at 574 + 82 =
        // 656; segment 1 later lines up behind it.
        if (t.localPosition().z > 0.0f) continue;
        // The predecessor is read now: the first segment follows the last one as it stood before its
        // own move in this frame.
        const engine::Vector3 behind = m_roads[i == 0 ? count - 1 : i - 1]->transform().localPosition();
        t.SetLocalPosition({behind.x, behind.y, behind.z + SEGMENT_LENGTH});
    }
}

void RoadManager::MoveProps(float step)
{
    engine::GameObject* self = gameObject();
    for (std::size_t i = 0; i < self->GetChildCount(); ++i)
    {
        engine::GameObject* child = self->GetChild(i);
        // Segments can be children of the same object and have already moved in MoveRoad; without
        // this test they would move twice a frame.
        if (!child->activeSelf() || IsSegment(child)) continue;
        const OtherObject* other = child->GetComponent<OtherObject>();
        if (other != nullptr && !other->isPool) continue;
        engine::Transform& t = child->transform();
        t.Translate({0.0f, 0.0f, -step});
        // Deactivating the prop is what lets FirstFreeChild find it again.
        if (t.position().z < PROP_END_Z) child->SetActive(false);
    }
}

bool RoadManager::IsSegment(const engine::GameObject* object) const
{
    return std::find(m_roads.begin(), m_roads.end(), object) != m_roads.end();
}

void RoadManager::WowsEff()
{
    if (m_parent == nullptr) return;
    for (std::size_t i = 0; i < m_parent->GetChildCount(); ++i)
    {
        OtherObject* other = m_parent->GetChild(i)->GetComponent<OtherObject>();
        if (other != nullptr && !other->isPool) other->OnObjectMove();
    }
}

// Needs m_parent to be set. The spawn methods check currentEviroment first, which SetUp assigns
// after the parent.
engine::GameObject* RoadManager::FirstFreeChild(const std::string& name) const
{
    for (std::size_t i = 0; i < m_parent->GetChildCount(); ++i)
    {
        engine::GameObject* child = m_parent->GetChild(i);
        if (child->name() == name && !child->activeSelf()) return child;
    }
    return nullptr;
}

void RoadManager::SpawnObtacle(const engine::Vector3& position)
{
    if (currentEviroment == nullptr || currentEviroment->m_obtacle.empty()) return;
    const auto& templates = currentEviroment->m_obtacle;
    // Every copy in use: the props do not grow, this spawn is skipped.
    engine::GameObject* prop =
        FirstFreeChild(templates[static_cast<std::size_t>(RandomIndex(templates.size()))].name());
    if (prop == nullptr) return;
    prop->transform().SetPosition(position);
    prop->SetActive(true);
}

void RoadManager::SpawnOtherObject()
{
    if (currentEviroment == nullptr || currentEviroment->m_otherObject.empty()) return;
    const auto& templates = currentEviroment->m_otherObject;
    engine::GameObject* child =
        FirstFreeChild(templates[static_cast<std::size_t>(RandomIndex(templates.size()))].name());
    if (child == nullptr) return;
    const OtherObject* other = child->GetComponent<OtherObject>();
    if (other == nullptr)
    {
        PlatformLog::Info("SC :  NULL : child.name : " + child->name());
        return;
    }
    if (!other->isPool) return;
    engine::Transform& t = child->transform();
    const float y = t.position().y;
    bool right = other->RightSide;
    // Scenery allowed on both sides draws one at random, and with one side allowed it takes that
    // side. With pos.x = 12, a left spawn lands at x = -12. With neither flag set the object
    // appears where it stands.
    if (other->RightSide && other->LeftSide) right = std::uniform_int_distribution<int>(0, 1)(m_random) == 1;
    if (other->RightSide || other->LeftSide) t.SetPosition({right ? other->pos.x : -other->pos.x, y, OTHER_SPAWN_Z});
    child->SetActive(true);
}

// The position is taken by value because the routine outlives the call that started it; a
// reference to the caller's temporary would dangle after the first wait.
engine::Coroutine RoadManager::SpawnObtacles(engine::Vector3 position, float wait)
{
    for (;;)
    {
        co_await engine::WaitForSeconds(wait);
        SpawnObtacle(position);
        wait = RandomRange(1.0f, 2.5f);
    }
}

engine::Coroutine RoadManager::SpawnOtherObjects(float wait)
{
    for (;;)
    {
        co_await engine::WaitForSeconds(wait);
        SpawnOtherObject();
        wait = RandomRange(3.0f, 5.0f);
    }
}

// The standard distribution leaves out its upper bound, so the bound is moved to the next float
// above max, which lets 2.5 itself be drawn.
float RoadManager::RandomRange(float min, float max)
{
    // Both ends included, as the scenery's timings are written.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(m_random);
}

// The count must be at least 1, which callers ensure by returning on an empty list. Both bounds
// are included: 3 templates give 0 to 2.
int RoadManager::RandomIndex(std::size_t count)
{
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(m_random);
}
