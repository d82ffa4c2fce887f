#pragma once
// The kinds of booster; the manager's list is indexed by it.
#include <cstdint>

namespace skyfang {

enum class BoosterType : int32_t { Speed = 0, Double = 1, Immunity = 2, None = 3 };

}  // namespace skyfang
