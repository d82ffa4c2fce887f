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
            if (IsActiveAndEnabled()) OnLocalize();
        });
        subscribed = true;
    }
}

void Localize::OnEnable() { OnLocalize(); }

bool Localize::SetTerm(const std::string& key, std::vector<std::string> arguments) {
    auto* loc = Service();
    if (!loc || !loc->HasTerm(key)) return false;
    term = key;
    args = std::move(arguments);
    OnLocalize();
    return true;
}

void Localize::OnLocalize() {
    auto* loc = Service();
    auto* target = Target();
    std::string value;
    if (!loc || !target || term.empty() || !loc->TryGetTerm(term, value)) return;
    target->SetLocalizedText(args.empty() ? value : FormatTerm(value, args));
}

}  // namespace sf
