#pragma once

namespace engine
{

/// While one of these lives, components added anywhere wait with Awake and OnEnable until it ends, as in
/// a scene load or Instantiate; so fields can be set between AddComponent and Awake:
///   { engine::DeferAwake defer; auto* m = go->AddComponent<MusicManager>(); m->m_IsNeedDestroy = true; }
class DeferAwake
{
public:
    DeferAwake();
    ~DeferAwake();
    DeferAwake(const DeferAwake&) = delete;
    DeferAwake& operator=(const DeferAwake&) = delete;
};

} // namespace engine
