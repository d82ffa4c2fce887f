/*
 * Keeps the edited text apart from what is shown: every change ends in SetTextWithoutNotify, which
 * cleans and cuts it, and Show then copies it to the text component. Selection drives the edit,
 * through the EventSystem when there is one and by calling OnSelect or OnDeselect directly
 * otherwise. Update takes input only while focused.
 */
#include "engine/ui/InputField.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Utf8.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"

namespace sf {

size_t Utf8Length(const std::string& s) { return DecodeUtf8(s).size(); }

std::string Utf8Prefix(const std::string& s, size_t count) {
    std::string out;
    size_t n = 0;
    for (char32_t cp : DecodeUtf8(s)) {
        // Counts code points, so a multi-byte character is never split: count 2 on "abc" keeps
        // "ab".
        if (n++ >= count) break;
        AppendUtf8(out, cp);
    }
    return out;
}

void InputField::SetText(const std::string& value) {
    const std::string old = text;
    SetTextWithoutNotify(value);
    // Compared after cleaning and cutting: with a limit of 3, "abc" plus "d" is "abc" again and
    // raises nothing.
    if (text != old) onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    // Re-encoding drops malformed bytes (they become U+FFFD) so the text stays valid UTF-8.
    std::string clean;
    for (char32_t cp : DecodeUtf8(value)) AppendUtf8(clean, cp);
    text = characterLimit > 0 ? Utf8Prefix(clean, static_cast<size_t>(characterLimit)) : clean;
    Show();
}

void InputField::ActivateInputField() {
    if (auto* es = engine().Get<EventSystem>()) es->SetSelected(this);
    else OnSelect();
}

void InputField::DeactivateInputField() {
    if (auto* es = engine().Get<EventSystem>(); es && es->Selected() == this) es->SetSelected(nullptr);
    else OnDeselect();
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused = true;
    activatedFrame = engine().time().frameCount;
    Show();
}

void InputField::OnSubmit() {
    if (!focused) ActivateInputField();
}

void InputField::OnDeselect() {
    // A field that refused the selection in OnSelect was never focused, so it must not raise
    // onEndEdit.
    if (focused) EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused) DeactivateInputField();
}

void InputField::EndEdit() {
    // Cleared first, so Show drops the caret and listeners already see IsFocused() false.
    focused = false;
    Show();
    onEndEdit.Raise(text);
}

void InputField::Update() {
    if (!focused) return;
    auto* input = engine().Get<Input>();
    if (!input) return;
    // The Enter or Space that started the edit from the keyboard is not part of it.
    if (activatedFrame == engine().time().frameCount) return;
    // Typed text goes in before the keys are read, so characters arriving in the same frame as
    // Enter are part of the submitted text.
    if (!input->TextTyped().empty()) Type(input->TextTyped());
    if (input->KeyPressed(Key::Backspace)) Backspace();
    if (input->KeyPressed(Key::Enter)) {
        DeactivateInputField();
        onSubmit.Raise(text);
    }
}

void InputField::Type(const std::string& utf8) {
    std::string add;
    for (char32_t cp : DecodeUtf8(utf8))
        if (cp >= 0x20 && cp != 0x7F) AppendUtf8(add, cp);
    if (!add.empty()) SetText(text + add);
}

void InputField::Backspace() {
    const size_t n = Utf8Length(text);
    if (n > 0) SetText(Utf8Prefix(text, n - 1));
}

void InputField::AfterUpdate() {
    Selectable::AfterUpdate();
    // Repeated each frame because the caret depends on the time, not only on changes of the text.
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        // The caret blinks twice a second on unscaled time, so a paused game still shows it.
        const bool caret = focused && std::fmod(engine().time().unscaledTime, 1.0) < 0.5;
        t->text = caret ? text + "|" : text;
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty() && !focused);
}

}  // namespace sf
