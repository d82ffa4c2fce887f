#pragma once
// An engine with the platform rooms of a run: input, the Java bridge, the publisher
// SDK stand-in (in a chosen ad mode) and the toast, plus a KVSDKManager object that
// records every report sent to ReceiveSdkMessage.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/JavaBridge.hpp"
#include "engine/platform/MessageReceiver.hpp"
#include "engine/platform/PublisherSdk.hpp"
#include "engine/platform/Toast.hpp"

namespace sftest {

struct PlatformRig {
    sf::Engine engine;
    sf::Input input;
    sf::JavaBridge bridge{engine};
    std::unique_ptr<sf::PublisherSdk> sdk;
    sf::Toast toast{engine};
    std::vector<std::string> reports;

    explicit PlatformRig(sf::AdMode mode = sf::AdMode::Manual) {
        engine.services().Add<sf::Input>(&input);
        engine.AddSubsystem(&input);
        engine.AddSubsystem(&bridge);
        sdk = std::make_unique<sf::PublisherSdk>(engine, bridge,
                                                 engine.resources().Load<sf::SdkSettings>("Settings/Sdk"), mode);
        engine.AddSubsystem(sdk.get());
        engine.AddSubsystem(&toast);
        auto& manager = engine.ActiveScene().CreateObject("KVSDKManager");
        engine.scenes().DontDestroyOnLoad(manager);
        sf::MessageReceiver::Of(manager).On("ReceiveSdkMessage", [this](const std::string& m) { reports.push_back(m); });
    }
    ~PlatformRig() {
        engine.scenes().UnloadAll();
        engine.RemoveSubsystem(&toast);
        engine.RemoveSubsystem(sdk.get());
        engine.RemoveSubsystem(&bridge);
        engine.RemoveSubsystem(&input);
        engine.services().Remove<sf::Input>(&input);
    }
    sf::JavaClass Proxy() { return bridge.FindClass(sdk->Settings().proxyClass); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 60.0f);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // The "function" of every report so far.
    std::vector<std::string> Functions() const {
        std::vector<std::string> out;
        for (auto& r : reports) out.push_back(nlohmann::json::parse(r).at("function").get<std::string>());
        return out;
    }
};

}  // namespace sftest
