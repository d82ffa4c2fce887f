// The preferences file: any text is read without a throw, and what was read writes
// out and reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Prefs.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    sf::Prefs prefs;
    int skipped = 0;
    if (!prefs.Parse(text, skipped)) return 0;
    const std::string once = prefs.Text();
    sf::Prefs again;
    int skippedAgain = 0;
    SFFUZZ_CHECK(again.Parse(once, skippedAgain));
    SFFUZZ_CHECK(skippedAgain == 0);
    SFFUZZ_CHECK(again.Text() == once);
    return 0;
}
