#pragma once
// The publisher's own analytics SDK, which the game only starts, gives an account
// and ends: each step is a log line. Its device id is made once per data folder and
// kept in the preferences store (key DeviceIdKey). The constructor adds it to the
// engine's services.
#include <string>

namespace sf {

class Engine;

class PublisherAnalytics {
public:
    static constexpr const char* DeviceIdKey = "PublisherAnalyticsDeviceId";

    explicit PublisherAnalytics(Engine& engine);
    ~PublisherAnalytics();
    PublisherAnalytics(const PublisherAnalytics&) = delete;
    PublisherAnalytics& operator=(const PublisherAnalytics&) = delete;

    void Init(const std::string& appId, const std::string& channel);
    bool Started() const { return started; }
    // 32 lower-case hex digits, stable for the data folder.
    std::string DeviceId();
    // Registers the analytics account; returns its id (the handle the game keeps).
    std::string SetAccount(const std::string& accountId);
    const std::string& Account() const { return account; }
    // The app run ends.
    void OnKill();

private:
    Engine& engine;
    bool started = false;
    std::string account;
};

}  // namespace sf
