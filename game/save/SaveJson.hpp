#pragma once
// The JSON form of the save records: keys in declaration order, compact text, floats
// written with their shortest exact text. Reading overwrites the given record: found
// keys replace, missing keys keep what the record holds, unknown keys are ignored,
// and a value of the wrong type keeps the record's value and is reported (one lost
// field is better than a lost save).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace skyfang {

struct Data;
struct TestForEditorData;

struct JsonReadResult {
    bool parsed = false;                // false: not JSON, or its root is not an object
    std::string error;                  // why it did not parse
    std::vector<std::string> problems;  // fields kept at their values, as "SpeedUp.DateTime: expected an int"
};

namespace SaveJson {

std::string Write(const Data& data);
std::string Write(const TestForEditorData& data);
JsonReadResult Read(std::string_view text, Data& data);
JsonReadResult Read(std::string_view text, TestForEditorData& data);
// The root keys of a JSON object text in order (tests and the save tool).
std::vector<std::string> RootKeys(std::string_view text);
// Re-indents a compact JSON text for people to read; the text itself when it is not
// JSON or is nested deeper than MaxPrettyDepth (no save comes near it).
inline constexpr size_t MaxPrettyDepth = 256;
std::string Pretty(std::string_view text);

}  // namespace SaveJson
}  // namespace skyfang
