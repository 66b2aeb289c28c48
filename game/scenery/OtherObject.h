#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

/// Scenery beside the road. A pooled one (`isPool`) scrolls by like the edge props and is placed at
/// `pos.x` from the centre line on an allowed side; a placed one stands once at `pos` and celebrates
/// when the score reaches a bonus (`OnObjectMove`).
class OtherObject : public engine::Component
{
public:
    /// World position of a placed object; for a pooled one only x counts, as distance from the centre line.
    engine::Vector3 pos;
    /// A pooled object may be placed on the right (+x).
    bool RightSide = false;
    /// A pooled object may be placed on the left (-x).
    bool LeftSide = false;
    /// True: a scrolling prop made many times; false: placed once, and it celebrates.
    bool isPool = true;

    /// The celebration of a bonus; nothing for plain scenery.
    virtual void OnObjectMove() {}
    /// A per-frame hook for derived scenery; nothing by default.
    virtual void OnObjectMoveUpdate() {}

protected:
    /// The first-run step of derived scenery; nothing by default.
    virtual void OnObjectStart() {}
    void Start() override { OnObjectStart(); }
};
