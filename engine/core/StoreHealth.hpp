#pragma once
// Whether each of the run's stores (the save, the preferences, the analytics log) was
// written at its last attempt. A store that failed and later succeeded lost nothing;
// one whose last write failed lost what it held, and the app ends with a failing
// status saying so instead of a quiet loss.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

class StoreHealth {
public:
    // why: what went wrong ("the file is read-only", "No space left on device").
    void Report(std::string_view store, bool written, std::string_view why = {});
    // "save (No space left on device)" for every store whose last write failed.
    std::vector<std::string> Failing() const;

private:
    struct Last {
        bool written = true;
        std::string why;
    };
    std::map<std::string, Last, std::less<>> stores;
};

}  // namespace sf
