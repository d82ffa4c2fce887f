#pragma once
#include <cstdint>
// A one-line text entry. Pressing it selects it (see EventSystem); while selected
// it takes the UTF-8 text typed each frame (Input::TextTyped; control characters are
// dropped), Backspace removes the last character, Enter (or being deselected) ends
// the edit. characterLimit counts characters (code points), 0 for no limit.
// onValueChanged(text) follows each change, onEndEdit(text) each end of an edit,
// onSubmit(text) an edit ended by Enter (the player confirming, not leaving the field).
// With the keyboard focus on it, Enter (or the pad's A) starts the edit; the press that
// starts it is neither typed nor taken as the Enter that ends it.
// textComponent shows the text (with a caret while editing); placeholder shows while
// the text is empty.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace sf {

class Text;

class InputField : public Selectable {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    const std::string& GetText() const { return text; }
    // Cut to characterLimit; raises onValueChanged when it changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    void OnDisable() override;
    void Update() override;
    void AfterUpdate() override;

private:
    void Type(const std::string& utf8);
    void Backspace();
    void EndEdit();
    void Show();
    std::string text;
    bool focused = false;
    uint64_t activatedFrame = UINT64_MAX;
};

// Characters (code points) in a UTF-8 text; malformed bytes count one each.
size_t Utf8Length(const std::string& s);
// The text cut after count characters.
std::string Utf8Prefix(const std::string& s, size_t count);

}  // namespace sf
