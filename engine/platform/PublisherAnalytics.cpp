/*
 * Keeps a run flag and an account string for the current process and logs each step, while the
 * device id is the one value that lives on between runs, through the preferences store.
 */
#include "engine/platform/PublisherAnalytics.hpp"

#include <random>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace sf {

PublisherAnalytics::PublisherAnalytics(Engine& e) : engine(e) { engine.services().Add<PublisherAnalytics>(this); }

PublisherAnalytics::~PublisherAnalytics() { engine.services().Remove<PublisherAnalytics>(this); }

void PublisherAnalytics::Init(const std::string& appId, const std::string& channel) {
    started = true;
    Log::Info("publisher analytics: started for app {} on channel {}", appId.empty() ? "(none)" : appId,
              channel.empty() ? "(none)" : channel);
}

std::string PublisherAnalytics::DeviceId() {
    std::string id = engine.prefs().GetString(DeviceIdKey);
    if (id.size() == 32) return id;
    // An install id, not a game value: the seeded game random source stays untouched.
    std::random_device rd;
    // Stored text of some other length is dropped here, since the loop below appends.
    id.clear();
    // Four 32-bit draws, each zero-padded to 8 digits, give exactly the 32 characters the check
    // above accepts next time.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(rd()));
    engine.prefs().SetString(DeviceIdKey, id);
    return id;
}

std::string PublisherAnalytics::SetAccount(const std::string& accountId) {
    account = accountId;
    Log::Info("publisher analytics: account {}", accountId);
    return account;
}

void PublisherAnalytics::OnKill() {
    // Without a prior Init, or on a second call, nothing is logged.
    if (!started) return;
    started = false;
    Log::Info("publisher analytics: app run ended");
}

}  // namespace sf
