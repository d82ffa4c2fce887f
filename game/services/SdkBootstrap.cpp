/*
 * Brings up two independent services in turn: publisher analytics, which needs both the Java
 * bridge and the analytics service, and the crash reporter, which starts even when analytics was
 * skipped. On that skipped path the account stays empty.
 */
#include "game/services/SdkBootstrap.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/CrashReporter.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/PublisherAnalytics.hpp"
#include "engine/platform/SdkSettings.hpp"
#include "game/services/Constants.hpp"

namespace skyfang {

void SdkBootstrap::OnStart() {
    StartPublisherAnalytics();
    StartCrashReporter();
}

void SdkBootstrap::StartPublisherAnalytics() {
    auto* bridge = engine().Get<sf::JavaBridge>();
    auto* publisher = engine().Get<sf::PublisherAnalytics>();
    if (!bridge || !publisher) return;
    const std::string activity = bridge->CurrentActivity();
    sf::JavaClass tools = bridge->FindClass(Constants::JAVA_TOOLS_CLASS(engine()));
    // The utility class supplies both values for the current activity, and Init receives them
    // before the account is set from the device id.
    const std::string appId = tools.CallStatic(Constants::JAVA_FUNCTION_GET_TDID, activity);
    const std::string channel = tools.CallStatic(Constants::JAVA_FUNCTION_GET_TDCHANNEL, activity);
    publisher->Init(appId, channel);
    account = publisher->SetAccount(publisher->DeviceId());
}

void SdkBootstrap::StartCrashReporter() {
    const auto& settings = engine().resources().Load<sf::SdkSettings>("Settings/Sdk");
    sf::CrashReporter::Log(1, settings.appTitle);
    sf::CrashReporter::SetDebugMode(true);
    sf::CrashReporter::Init(settings.crashReporterAppId);
    sf::CrashReporter::EnableExceptionHandler();
    sf::CrashReporter::Log(1, "crash reporter started");
}

void SdkBootstrap::OnDestroy() {
    // The service is looked up again because it may be absent here just as at the start.
    if (auto* publisher = engine().Get<sf::PublisherAnalytics>()) publisher->OnKill();
    sf::Log::Debug("onDestroy");
}

}  // namespace skyfang
