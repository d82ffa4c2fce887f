// The calendar texts the game reads back: the offline earnings' stamp
// ("2026-03-01T22:00:00+03:00", LocalDateTime::Parse) and the daily quotas' yyyymmdd
// days. Promises: nothing crashes; a stamp that parses prints as text that parses to
// the same moment, with four year digits; the quota rules hold for any two ints.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/platform/LocalClock.hpp"
#include "game/foundation/DailyQuota.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (auto t = sf::LocalDateTime::Parse(text)) {
        const std::string printed = t->Iso8601();
        SFFUZZ_CHECK(printed.size() == 25);  // no fifth year digit, ever
        auto back = sf::LocalDateTime::Parse(printed);
        SFFUZZ_CHECK(back && back->epochSeconds == t->epochSeconds && back->utcOffsetSeconds == t->utcOffsetSeconds);
        SFFUZZ_CHECK(back->Iso8601() == printed);
    }
    if (size >= 8) {
        int stored = 0, today = 0;
        std::memcpy(&stored, bytes, 4);
        std::memcpy(&today, bytes + 4, 4);
        using skyfang::DailyQuota;
        const bool due = DailyQuota::RefillDue(stored, today);
        // A real date refills on a later day, never on the same one; anything else refills.
        if (!DailyQuota::IsDate(stored)) SFFUZZ_CHECK(due);
        else if (DailyQuota::IsDate(today) && stored == today) SFFUZZ_CHECK(!due);
        else if (DailyQuota::IsDate(today) && today > stored) SFFUZZ_CHECK(due);
        if (DailyQuota::FromWrongClock(stored, today)) SFFUZZ_CHECK(due);
    }
    return 0;
}
