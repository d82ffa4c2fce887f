#pragma once
// Progress of an asynchronous scene load. isDone turns true only at the end of a
// later frame than the one the load was requested in.
namespace sf {

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    // While false the load stops at progress 0.9 and the scene is not switched.
    bool allowSceneActivation = true;
};

}  // namespace sf
