/*
 * Drives an input field through injected text, keys and clicks, and checks its text, its focus and
 * the two events it raises. The fixture keeps each event's string in a vector, so a test can
 * compare the history of an edit and not just its end. Its helpers step the engine after each
 * injection, so a check that follows sees the input already handled.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

struct FieldFixture : UiFixture {
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
    FieldFixture() {
        field = &CreateInputField(Root(), "Name", "Your name", {0, 0}, {300, 50});
        field->onValueChanged.Subscribe(*field, [this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Subscribe(*field, [this](const std::string& s) { ends.push_back(s); });
        Frames();
    }
    void Type(const std::string& s) {
        input.InjectText(s);
        Frames();
    }
    void Key(sf::Key k) {
        // Press and release fall in separate frames, so two calls in a row count as two presses.
        input.InjectKey(k, true);
        Frames();
        input.InjectKey(k, false);
        Frames();
    }
};

TEST_F(FieldFixture, TakesTypedUtf8AndBackspaceWhileSelected) {
    Type("ignored");  // not selected yet
    EXPECT_EQ(field->GetText(), "");
    Click(Screen({0, 0}));
    ASSERT_TRUE(field->IsFocused());
    Type("Ли");
    Type("龙x");
    EXPECT_EQ(field->GetText(), "Ли龙x");
    Key(Key::Backspace);
    Key(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Ли");
    // One entry per change, not per character: "龙x" arrives as a single step. Each Backspace then
    // takes off one whole character, though 龙 is three bytes long.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ли", "Ли龙x", "Ли龙", "Ли"}));
    Key(Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Ли"});
    EXPECT_EQ(field->textComponent->text, "Ли");  // no caret after the edit
}

TEST_F(FieldFixture, LimitControlCharactersAndDeselection) {
    field->characterLimit = 7;
    Click(Screen({0, 0}));
    Type("a\tb\x01");
    EXPECT_EQ(field->GetText(), "ab");
    // The limit counts characters, not bytes: "ab" already holds 2 of the 7, so five of these
    // seven fit and the last two are dropped.
    Type("火龙冲天吧啊哈");
    EXPECT_EQ(field->GetText(), "ab火龙冲天吧");
    EXPECT_EQ(Utf8Length(field->GetText()), 7u);
    Key(Key::Backspace);
    EXPECT_EQ(field->GetText(), "ab火龙冲天");
    // A press elsewhere ends the edit.
    Click(Screen({500, 300}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"ab火龙冲天"});
    Type("zz");
    EXPECT_EQ(field->GetText(), "ab火龙冲天");
}

TEST_F(FieldFixture, PlaceholderShowsOnlyWhileEmpty) {
    EXPECT_TRUE(field->placeholder->Enabled());
    field->SetText("Kai");
    Frames();
    EXPECT_FALSE(field->placeholder->Enabled());
    EXPECT_EQ(field->textComponent->text, "Kai");
}

}  // namespace
