#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <memory>
#include <string>

/// The figures' meshes, each built once on first use and shared by every copy of every template, so
/// that filling the pool (and a headless run) builds no mesh twice.
class MeshCache
{
public:
    /// The mesh stored under `key`, built by `build` the first time. Shared: the renderers of all
    /// copies hold the same immutable mesh.
    static std::shared_ptr<const engine::Mesh> Get(const std::string& key, const std::function<engine::Mesh()>& build);
    /// How many meshes were built so far (a benchmark and a test read it).
    static int BuiltCount();
};
