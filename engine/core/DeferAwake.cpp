/*
 * Keeps a World build open for the object's lifetime.
 */
#include "engine/core/DeferAwake.h"

#include "engine/core/World.h"

namespace engine
{

DeferAwake::DeferAwake()
{
    World::Get().BeginBuild();
}

DeferAwake::~DeferAwake()
{
    World::Get().EndBuild();
}

} // namespace engine
