#pragma once

#include "engine/core/Component.h"

/// The gameplay constants. The run clock starts the song OFFSET_SONG seconds after it starts, and an
/// enemy needs exactly that long at ROAD_SPEED (100 world units) to reach the throw line, so it arrives
/// when its note sounds. Written by nothing after start-up.
class GameConfig : public engine::Component
{
public:
    /// Seconds from the start of a run to the start of the song.
    static inline float OFFSET_SONG = 5.0f;
    /// World units per second of the enemies and of the road.
    static inline float ROAD_SPEED = 20.0f;
    /// Points of the best throw; a run's maximum score is the note count times this.
    static inline int FACTOR_SCORE = 5;
    /// Notes at least this many seconds apart may switch the enemies' lane.
    static inline float CHANGE_NOTE_TIME = 0.3f;
    static inline float CHANGE_TARGET_TIME = 0.5f;
    static inline float GROUP_TIME = 0.3f;
    static inline int GREAT_SCORE = 1;
    static inline int AWESOME_SCORE = 2;
    static inline int BRAVO_SCORE = 3;
    static inline int PERFECT_SCORE = 4;
    static inline int INCREDIBLE_SCORE = 5;
    static inline int FEVER_COUNT = 5;
    static inline float FEVER_TIME = 3.0f;
    static inline float ENEMY_DURATION = 4.0f;
};
