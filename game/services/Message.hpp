#pragma once
// One report of the publisher SDK, as the JSON object it sends:
//   {"function":"onReward","message":"","position":"1","callbackObj":2}
// Parse accepts missing or mistyped fields (they keep their defaults) and returns
// nullopt only for text that is not a JSON object.
#include <optional>
#include <string>

namespace skyfang {

struct Message {
    std::string function;
    std::string message;
    std::string position;
    int callbackObj = 0;

    static std::optional<Message> Parse(const std::string& json);
};

}  // namespace skyfang
