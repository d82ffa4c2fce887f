/*
 * Edits the player's name in a window and keeps it in the preferences. Each change the input
 * reports runs Check, which sets the cover over OK; Confirm tests the same rule again, stores the
 * name and closes. Fill puts the stored name back into the input at the start, on each opening and
 * on closing.
 */
#include "game/frontend/ChangeName.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"

namespace skyfang {

bool ChangeName::Acceptable(const std::string& name) {
    // Counts code points, not bytes: a seven-letter Cyrillic name takes 14 bytes in UTF-8 and
    // still passes.
    const size_t n = sf::Utf8Length(name);
    return n >= 1 && n <= limit;
}

void ChangeName::OnCreate() {
    for (auto& b : closeWindow)
        if (b) b->onClick.Subscribe(*this, [this] { Close(); });
    if (auto* b = ok.Get()) b->onClick.Subscribe(*this, [this] { Confirm(); });
    if (auto* f = nameInputField.Get()) {
        f->onValueChanged.Subscribe(*this, [this](const std::string&) { Check(); });
        // Enter in the field is the OK button.
        f->onSubmit.Subscribe(*this, [this](const std::string&) { Confirm(); });
    }
}

std::string ChangeName::StoredOrDefault() const {
    std::string name = engine().prefs().GetString(NameKey);
    if (!name.empty()) return name;
    auto* loc = engine().Get<sf::Localization>();
    return loc ? loc->GetTerm(DefaultNameTerm) : std::string();
}

void ChangeName::Fill() {
    // Setting the text this way raises no change event, hence the explicit Check below.
    if (auto* f = nameInputField.Get()) f->SetTextWithoutNotify(StoredOrDefault());
    Check();
}

void ChangeName::OnStart() {
    Fill();
    // A first start stores the default name, which the arena board then shows.
    if (auto* f = nameInputField.Get(); f && engine().prefs().GetString(NameKey).empty() && Acceptable(f->GetText()))
        engine().prefs().SetString(NameKey, f->GetText());
}

void ChangeName::Update() {
    auto* w = window.Get();
    const bool open = w && w->ActiveInHierarchy();
    // Only the step from closed to open refills the input; filling every frame would erase what
    // the player types.
    if (open && !wasOpen) Fill();
    wasOpen = open;
}

void ChangeName::Check() {
    auto* f = nameInputField.Get();
    const bool good = f && Acceptable(f->GetText());
    if (auto* cover = inactiveBttn.Get()) cover->SetActive(!good);
}

bool ChangeName::Confirm() {
    auto* f = nameInputField.Get();
    // The cover only greys the button; the rule is checked here too.
    if (!f || !Acceptable(f->GetText())) {
        Check();
        return false;
    }
    engine().prefs().SetString(NameKey, f->GetText());
    Close();
    return true;
}

void ChangeName::Close() {
    if (hideWindow) hideWindow();
    else if (auto* w = window.Get()) w->SetActive(false);
    // After Confirm this reads back the name just stored; after a plain close it restores the old
    // one.
    Fill();
}

}  // namespace skyfang
