// The replay reader: any bytes are refused with a message or read without a throw, and
// what was read writes out to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/replay/ReplayFile.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    const skyfang::ReplayDecodeResult r = skyfang::DecodeReplay(data, "");
    if (!r.replay) {
        SFFUZZ_CHECK(!r.error.empty());
        return 0;
    }
    SFFUZZ_CHECK(skyfang::EncodeReplay(*r.replay) == data);
    return 0;
}
