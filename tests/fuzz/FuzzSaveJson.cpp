// The plain JSON save (the save tool's and the editor's test data) and the text tools
// beside it: reading never throws, a loaded tree writes and reads back unchanged, and
// pretty-printing holds whatever it is given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/save/Data.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/TestForEditorData.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    T data{};
    if (!skyfang::SaveJson::Read(text, data).parsed) return;
    const std::string once = skyfang::SaveJson::Write(data);
    T again{};
    const auto reread = skyfang::SaveJson::Read(once, again);
    SFFUZZ_CHECK(reread.parsed && reread.problems.empty());
    SFFUZZ_CHECK(skyfang::SaveJson::Write(again) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    RoundTrip<skyfang::Data>(text);
    RoundTrip<skyfang::TestForEditorData>(text);
    skyfang::SaveJson::RootKeys(text);
    skyfang::SaveJson::Pretty(text);
    return 0;
}
