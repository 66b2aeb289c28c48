/*
 * Brings back the render resources a guard found. Just the pointer is kept, so the object must
 * outlive the guard.
 */
#include "engine/render/RenderResources.h"
#include "tests/support/ProcessStateGuard.h"

namespace
{
ProcessStateGuard::Restore Save()
{
    engine::IRenderResources* resources = engine::RenderResources::Get();
    return [resources] { engine::RenderResources::Set(resources); };
}

const bool ADDED = ProcessStateGuard::AddPart("engine", Save);
} // namespace
