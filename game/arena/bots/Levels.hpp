#pragma once
// One row of the arena's level table; the row index is the dragon level (from 0).
namespace skyfang {

struct Levels {
    int MaxScore = 0;      // points needed within this level to reach the next one
    float ScaleStep = 0;   // added to each axis of the dragon's scale on reaching this level
};

}  // namespace skyfang
