#pragma once
// The three report handlers of the publisher SDK, for a screen that wants them by name.
// The bridge dispatches the reports itself; nothing in the game implements this.
#include <string>

namespace skyfang {

class IAdCallback {
public:
    virtual ~IAdCallback() = default;
    virtual void OnAdFailed(const std::string& position, const std::string& msg) = 0;
    virtual void OnAdSuccess(const std::string& position, const std::string& msg) = 0;
    virtual void OnReward(const std::string& position, const std::string& msg) = 0;
};

}  // namespace skyfang
