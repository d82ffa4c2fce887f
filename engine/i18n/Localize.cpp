/*
 * Keeps a text component showing a term. SetTerm stores the key and its arguments; OnLocalize
 * looks the key up in the current language, resolves each argument to a string, has FormatTerm
 * fill them in and hands the result to the target. Creation subscribes to language changes, and
 * both a change and an enable run OnLocalize again from the stored key and arguments.
 */
#include "engine/i18n/Localize.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/i18n/LocalizeTarget.hpp"

namespace sf {

Localization* Localize::Service() const { return engine().Get<Localization>(); }

LocalizeTarget* Localize::Target() const { return gameObject().GetComponent<LocalizeTarget>(); }

void Localize::OnCreate() {
    if (auto* loc = Service(); loc && !subscribed) {
        // Tied to this component's life: a destroyed Localize is never called.
        loc->LanguageChanged.Subscribe(*this, [this] {
            // A disabled component skips the change and catches up in OnEnable, which applies the
            // term afresh.
            if (IsActiveAndEnabled()) OnLocalize();
        });
        subscribed = true;
    }
}

void Localize::OnEnable() { OnLocalize(); }

TermArg TermArg::Term(std::string key) {
    TermArg a(std::move(key));
    a.kind = Kind::Term;
    return a;
}

TermArg TermArg::Live(std::function<std::string()> make) {
    TermArg a(std::string{});
    a.kind = Kind::Live;
    a.make = std::move(make);
    return a;
}

std::string TermArg::Resolve(const Localization* localization) const {
    switch (kind) {
        case Kind::Term: {
            std::string value;
            return localization && localization->TryGetTerm(text, value) ? value : text;
        }
        case Kind::Live: return make ? make() : std::string();
        case Kind::Text: break;
    }
    return text;
}

bool Localize::SetTerm(const std::string& key, std::vector<TermArg> arguments) {
    auto* loc = Service();
    if (!loc || !loc->HasTerm(key)) return false;
    term = key;
    args = std::move(arguments);
    // With no target on the object this writes nothing, yet the term is kept and SetTerm still
    // returns true.
    OnLocalize();
    return true;
}

void Localize::OnLocalize() {
    auto* loc = Service();
    auto* target = Target();
    std::string value;
    if (!loc || !target || term.empty() || !loc->TryGetTerm(term, value)) return;
    // Without arguments the term skips FormatTerm, so a "{0}" in it is shown as written.
    if (args.empty()) {
        target->SetLocalizedText(value);
        return;
    }
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const TermArg& a : args) texts.push_back(a.Resolve(loc));
    target->SetLocalizedText(FormatTerm(value, texts, loc->CurrentLanguageCode()));
}

}  // namespace sf
