#pragma once
// What a Localize component writes to: a text component on the same object (the UI
// Text implements it), so the localisation room needs nothing from the UI room.
#include <string>

namespace sf {

class LocalizeTarget {
public:
    virtual ~LocalizeTarget() = default;
    virtual void SetLocalizedText(const std::string& text) = 0;
    virtual const std::string& LocalizedText() const = 0;
};

}  // namespace sf
