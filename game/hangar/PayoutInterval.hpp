#pragma once
// The seconds every hangar dragon waits between two payouts, shared by all of them:
// 1 at program start; the speed-up sets 0.5 while it runs and puts 1 back after.
namespace skyfang {

struct PayoutInterval {
    static inline float Timer = 1.0f;
};

}  // namespace skyfang
