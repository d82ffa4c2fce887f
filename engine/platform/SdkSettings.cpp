/*
 * Fills the settings from an asset and reports, under the key concerned, each value the SDK code
 * could not work with.
 */
#include "engine/platform/SdkSettings.hpp"

#include "engine/core/AssetReader.hpp"

namespace sf {

void SdkSettings::Read(AssetReader& r) {
    r.Read("proxyClass", proxyClass);
    r.Read("toolsClass", toolsClass);
    r.Optional("callbackObject", callbackObject);
    r.Optional("callbackMethod", callbackMethod);
    r.Optional("rewardSeconds", rewardSeconds);
    r.Optional("interstitialSeconds", interstitialSeconds);
    r.Optional("analyticsAppId", analyticsAppId);
    r.Optional("analyticsChannel", analyticsChannel);
    r.Optional("crashReporterAppId", crashReporterAppId);
    r.Optional("appTitle", appTitle);
    // toolsClass has no such check, because PublisherSdk accepts an empty one and leaves its
    // getters out.
    if (proxyClass.empty()) r.Fail("proxyClass", "must name the proxy class");
    if (callbackObject.empty()) r.Fail("callbackObject", "must name the object that receives reports");
    if (callbackMethod.empty()) r.Fail("callbackMethod", "must name the method that receives reports");
    // Written as a negated range so that NaN, which fails every comparison, is rejected too; 120
    // passes and 0 does not.
    if (!(rewardSeconds > 0 && rewardSeconds <= 120)) r.Fail("rewardSeconds", "expected 0 < seconds <= 120");
    if (!(interstitialSeconds > 0 && interstitialSeconds <= 120))
        r.Fail("interstitialSeconds", "expected 0 < seconds <= 120");
}

}  // namespace sf
