/*
 * Requests the banner at the default position; without a live bridge nothing happens.
 */
#include "game/services/CallBanner.hpp"

#include "game/services/Constants.hpp"
#include "game/services/KVSDKManager.hpp"

namespace skyfang {

void CallBanner::OnStart() {
    if (auto* sdk = KVSDKManager::Instance()) sdk->ShowBanner(Constants::DefaultPosition);
}

}  // namespace skyfang
