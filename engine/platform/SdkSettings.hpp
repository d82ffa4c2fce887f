#pragma once
// The build settings of the publisher SDK boundary, read from
// assets/Settings/Sdk.json (Resources::Load<SdkSettings>("Settings/Sdk")): the Java
// class names the game calls, the scene object and method the SDK reports to, the
// simulated ad lengths, and the analytics and crash reporter identifiers.
#include <string>

namespace sf {

class AssetReader;

struct SdkSettings {
    std::string proxyClass;                         // the SDK's proxy class
    std::string toolsClass;                         // its utility class (getTdid, getTdChannel)
    std::string callbackObject = "KVSDKManager";    // the scene object reports go to
    std::string callbackMethod = "ReceiveSdkMessage";
    float rewardSeconds = 5;
    float interstitialSeconds = 3;
    std::string analyticsAppId;                     // 32 upper-case hex digits
    std::string analyticsChannel;
    std::string crashReporterAppId;                 // 10 lower-case hex digits
    std::string appTitle;                           // written to the crash reporter's log

    void Read(AssetReader& r);
};

}  // namespace sf
