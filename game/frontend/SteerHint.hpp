#pragma once
// The arena's "how to fly" hint in the words of the input the player used last: the
// pointer ("Hold and drag to fly"), the steering keys as bound ("W A S D to fly") or
// the gamepad's stick. Sits next to the hint's Text and Localize.
#include "engine/core/Component.hpp"
#include "engine/input/Input.hpp"

namespace skyfang {

class SteerHint : public sf::Component {
public:
    static constexpr const char* PointerTerm = "Arena hint";
    static constexpr const char* KeysTerm = "Arena hint keys";
    static constexpr const char* StickTerm = "Arena hint stick";

    void OnStart() override;
    void Update() override;

private:
    void Show();
    bool shown = false;
    sf::Input::Device device = sf::Input::Device::Pointer;
};

}  // namespace skyfang
