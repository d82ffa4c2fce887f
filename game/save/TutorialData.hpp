#pragma once
// Tutorial progress.
#include "game/save/SaveData.hpp"

namespace skyfang {

struct TutorialData : SaveData {
    int CurrentStep = 0;                    // index of the current tutorial step
    bool IsFirstInitializeTutorial = true;  // start coins and first dragon still pending

    template <class V>
    void Visit(V&& v) {
        v("CurrentStep", CurrentStep);
        v("IsFirstInitializeTutorial", IsFirstInitializeTutorial);
    }
};

}  // namespace skyfang
