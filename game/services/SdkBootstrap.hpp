#pragma once
// Starts the publisher's analytics SDK (app id and channel from its utility class,
// the device id as account) and the crash reporter before its first frame; ends the
// publisher SDK's run when destroyed. Missing services are skipped.
#include <string>

#include "engine/core/Component.hpp"

namespace skyfang {

class SdkBootstrap : public sf::Component {
public:
    const std::string& Account() const { return account; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void StartPublisherAnalytics();
    void StartCrashReporter();

    std::string account;
};

}  // namespace skyfang
