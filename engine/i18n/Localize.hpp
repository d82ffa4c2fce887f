#pragma once
// Puts a localisation term on the text component of its object (a LocalizeTarget,
// such as the UI Text). The term is applied when it is set, each time the component
// is enabled, and at once whenever the language changes. A term the table does not
// have leaves both the component's term and the text as they were.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace sf {

class Localization;
class LocalizeTarget;

class Localize : public Component {
public:
    // False (nothing changes) when the term does not exist. args replace "{0}", "{1}"...
    bool SetTerm(const std::string& key, std::vector<std::string> args = {});
    const std::string& Term() const { return term; }
    const std::vector<std::string>& Arguments() const { return args; }
    // Writes the term of the current language to the text now.
    void OnLocalize();

    void OnCreate() override;
    void OnEnable() override;

private:
    Localization* Service() const;
    LocalizeTarget* Target() const;
    std::string term;
    std::vector<std::string> args;
    bool subscribed = false;
};

}  // namespace sf
