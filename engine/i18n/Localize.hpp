#pragma once
// Puts a localisation term on the text component of its object (a LocalizeTarget,
// such as the UI Text). The term is applied when it is set, each time the component
// is enabled, and at once whenever the language changes. A term the table does not
// have leaves both the component's term and the text as they were.
//
// An argument is plain text, a term of its own or a text made anew: the last two are
// resolved at each apply, so "Opens at the {0} rank" with the rank's term, or a number
// written with the language's decimal separator, follows a language change too.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace sf {

class Localization;
class LocalizeTarget;

class TermArg {
public:
    TermArg(std::string text) : text(std::move(text)) {}  // NOLINT: plain text converts
    TermArg(const char* text) : text(text) {}             // NOLINT
    // The term `key` in the language of each apply (the key itself when the table lacks it).
    static TermArg Term(std::string key);
    // make() at each apply; it must not keep pointers that may die before the text.
    static TermArg Live(std::function<std::string()> make);

    std::string Resolve(const Localization* localization) const;
    bool IsTerm() const { return kind == Kind::Term; }
    const std::string& Text() const { return text; }  // the text, or a term argument's key

private:
    enum class Kind { Text, Term, Live };
    std::string text;
    Kind kind = Kind::Text;
    std::function<std::string()> make;
};

class Localize : public Component {
public:
    // False (nothing changes) when the term does not exist. args replace "{0}", "{1}"...
    bool SetTerm(const std::string& key, std::vector<TermArg> args = {});
    const std::string& Term() const { return term; }
    const std::vector<TermArg>& Arguments() const { return args; }
    // Writes the term of the current language to the text now.
    void OnLocalize();

    void OnCreate() override;
    void OnEnable() override;

private:
    Localization* Service() const;
    LocalizeTarget* Target() const;
    std::string term;
    std::vector<TermArg> args;
    bool subscribed = false;
};

}  // namespace sf
