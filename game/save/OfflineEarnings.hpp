#pragma once
// When the app last went to the background or the hangar closed, as local date-time
// text that the offline earnings write and read back; empty until first written.
#include <string>

#include "game/save/SaveData.hpp"

namespace skyfang {

struct OfflineEarnings : SaveData {
    std::string LastDateTime;

    template <class V>
    void Visit(V&& v) { v("LastDateTime", LastDateTime); }
};

}  // namespace skyfang
