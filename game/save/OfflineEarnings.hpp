#pragma once
// When the app last went to the background or the hangar closed, as local date-time
// text that the offline earnings write and read back; empty until first written.
#include <string>

#include "game/save/SaveData.hpp"

namespace skyfang {

struct OfflineEarnings : SaveData {
    std::string LastDateTime;
    // Coins shown on the earnings card and not yet taken or declined: a quit with the
    // card open keeps them for the next start (the stamp has already moved on).
    int Offered = 0;

    template <class V>
    void Visit(V&& v) {
        v("LastDateTime", LastDateTime);
        v("Offered", Offered);
    }
};

}  // namespace skyfang
