#pragma once
// The names of the publisher SDK boundary: the Java methods the game calls, the reports
// the SDK sends back and the kinds of object a report concerns. The proxy class, the
// utility class and the identifiers are build settings (assets/Settings/Sdk.json).
#include <string>

namespace sf { class Engine; }

namespace skyfang {

struct Constants {
    // The SDK's proxy class, from the build settings.
    static const std::string& JAVA_CLASS(sf::Engine& engine);
    // Its utility class (getTdid, getTdChannel).
    static const std::string& JAVA_TOOLS_CLASS(sf::Engine& engine);

    static constexpr const char* JAVA_FUNCTION_SHOW_BANNER = "showBannerAd";
    static constexpr const char* JAVA_FUNCTION_SHOW_INTERSTITIAL = "showInterstitialAd";
    static constexpr const char* JAVA_FUNCTION_SHOW_REWARD = "showRewardAd";
    static constexpr const char* JAVA_FUNCTION_SHOW_FULLREWARD = "fullRewardAd";
    static constexpr const char* JAVA_FUNCTION_EXIT_GAME = "exitGame";
    static constexpr const char* JAVA_FUNCTION_GET_TDID = "getTdid";
    static constexpr const char* JAVA_FUNCTION_GET_TDCHANNEL = "getTdChannel";
    static constexpr const char* JAVA_CALLBAK_FUNCTION_ON_AD_FAILED = "onAdFailed";
    static constexpr const char* JAVA_CALLBAK_FUNCTION_ON_AD_SUCCESS = "onAdSuccess";
    static constexpr const char* JAVA_CALLBAK_FUNCTION_ON_AD_REWARD = "onReward";
    static constexpr const char* JAVA_FUNCTION_INIT_SDK = "initSDK";
    static constexpr const char* JAVA_FUNCTION_LOGIN = "login";
    static constexpr const char* JAVA_FUNCTION_ON_JAVA_CALL_BACK = "OnJavaCallback";
    static constexpr const char* JAVA_FUNCTION_GAME_OBJECT = "";

    static constexpr int CALLBACK_OBJ_BANNER = 0;
    static constexpr int CALLBACK_OBJ_INTERSTITIAL = 1;
    static constexpr int CALLBACK_OBJ_REWARD = 2;
    static constexpr int CALLBACK_OBJ_SPLASH = 3;
    static constexpr int CALLBACK_OBJ_PERMISSION = 4;
    static constexpr int CALLBACK_OBJ_GAMECENTER = 5;

    // Every ad request passes this position instead of a placement id.
    static constexpr const char* DefaultPosition = "1";
};

}  // namespace skyfang
