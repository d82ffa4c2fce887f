// Keyboard and gamepad focus over real widgets: moves, presses, windows over the
// focus, the back key taken once, scroll views following, typing left alone.
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"

namespace {

using namespace sf;

// A 2 x 2 grid of buttons (canvas units, y up): a b / c d.
struct FocusFixture : sftest::UiFixture {
    // A member of the derived fixture, so it is destroyed before the engine in the base. That is
    // why the destructor has to unregister it by hand.
    FocusNavigator nav{engine};
    Button *a, *b, *c, *d;
    int clicks[4]{};
    std::vector<Subscription> subs;
    FocusFixture() {
        engine.AddSubsystem(&nav);
        a = &CreateButton(Root(), "A", "a", {-150, 100}, {200, 80});
        b = &CreateButton(Root(), "B", "b", {150, 100}, {200, 80});
        c = &CreateButton(Root(), "C", "c", {-150, -100}, {200, 80});
        d = &CreateButton(Root(), "D", "d", {150, -100}, {200, 80});
        Button* all[] = {a, b, c, d};
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives. The subscriptions are kept in subs for the length of the test.
        for (int i = 0; i < 4; ++i) subs.push_back(all[i]->onClick.Subscribe([this, i] { ++clicks[i]; }));
        Frames();
    }
    ~FocusFixture() override {
        // Widgets go first, while the navigator is still alive and registered; only then is it
        // taken out of the engine.
        engine.scenes().UnloadAll();
        engine.RemoveSubsystem(&nav);
    }
    // Down and up fall in different frames, as in an ordinary press. The parameter is spelled
    // sf::Key because this method hides the type's name; Key::Down in the tests still works, since
    // lookup before :: skips functions.
    void Key(sf::Key k) {
        input.InjectKey(k, true);
        Frames();
        input.InjectKey(k, false);
        Frames();
    }
    void Pad(GamepadButton btn) {
        input.InjectGamepadButton(btn, true);
        Frames();
        input.InjectGamepadButton(btn, false);
        Frames();
    }
};

TEST_F(FocusFixture, ArrowsPadAndStickMoveTheFocusAndSubmitPresses) {
    Key(Key::Down);  // the first key only shows the ring
    EXPECT_TRUE(nav.RingVisible());
    ASSERT_NE(nav.Focused(), nullptr);
    // Where the first key puts the focus is not fixed by the test, so the start is set by hand.
    // From a the moves are right to b, down to d, left to c.
    nav.SetFocused(a);
    Key(Key::Right);
    EXPECT_EQ(nav.Focused(), b);
    EXPECT_TRUE(b->FocusShown());
    EXPECT_FALSE(a->FocusShown());
    Pad(GamepadButton::DPadDown);
    EXPECT_EQ(nav.Focused(), d);
    input.InjectGamepad(true, {-1, 0});  // the stick, left
    Frames();
    // The stick is centred again so that it no longer counts as a held direction in the steps that
    // follow.
    input.InjectGamepad(true, {0, 0});
    Frames();
    EXPECT_EQ(nav.Focused(), c);
    Key(Key::Left);  // nothing further that way: the focus stays
    EXPECT_EQ(nav.Focused(), c);
    Key(Key::Enter);
    Pad(GamepadButton::A);
    Key(Key::Space);
    // Enter, pad A and Space each press once on c. The zero sum after it shows that none of the
    // moves clicked anything.
    EXPECT_EQ(clicks[2], 3);
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[3], 0);
}

TEST_F(FocusFixture, ATapShorterThanAFrameStillMoves) {
    Key(Key::Down);
    nav.SetFocused(a);
    input.InjectKey(Key::Right, true);
    // Both events arrive before a frame runs, so the key is already up when the navigator looks.
    // Reading just the held state would miss the tap.
    input.InjectKey(Key::Right, false);
    Frames();
    EXPECT_EQ(nav.Focused(), b);
    b->gameObject().SetActive(false);  // its window went: the ring goes to what is left
    Frames();
    // Which button inherits the focus is left open; it has to be an existing one that shows the
    // ring.
    ASSERT_NE(nav.Focused(), nullptr);
    EXPECT_TRUE(nav.Focused()->FocusShown());
}

TEST_F(FocusFixture, AHeldDirectionRepeatsAfterAPause) {
    // With the two extra buttons the upper row reads w, a, b, e from left to right.
    auto* e = &CreateButton(Root(), "E", "e", {450, 100}, {100, 80});
    auto* w = &CreateButton(Root(), "W", "w", {-450, 100}, {100, 80});
    Frames();
    // Spent on bringing up the ring, so that the held key below starts with a real move.
    Key(Key::Right);
    nav.SetFocused(w);
    input.InjectKey(Key::Right, true);
    Frames(10);  // under the repeat delay: one step
    EXPECT_EQ(nav.Focused(), a);
    // Long enough for at least two repeats, a to b to e. Extra repeats do no harm, because e is
    // the end of the row.
    Frames(40);
    input.InjectKey(Key::Right, false);
    Frames();
    EXPECT_EQ(nav.Focused(), e);
}

TEST_F(FocusFixture, TheMouseHidesTheRingAndAKeyBringsItBack) {
    Key(Key::Down);
    nav.SetFocused(d);
    // A screen corner, far from the buttons, so it is the movement itself that hides the ring and
    // not a hover.
    input.InjectPointerMove({10, 10});
    Frames();
    EXPECT_FALSE(nav.RingVisible());
    EXPECT_FALSE(d->FocusShown());
    Key(Key::Enter);  // shows the ring on the same element, presses nothing
    EXPECT_TRUE(nav.RingVisible());
    EXPECT_EQ(nav.Focused(), d);
    EXPECT_EQ(clicks[3], 0);
}

TEST_F(FocusFixture, AWindowOverTheFocusTakesItAndGivesItBackWhenItCloses) {
    Key(Key::Down);
    nav.SetFocused(b);
    // A full-screen dim that takes every press, with one button on it.
    auto& dim = CreateImage(Root(), "Dim", {0, 0}, {1280, 720}, Color::Rgba8(0, 0, 0, 128));
    auto& ok = CreateButton(dim.transform(), "Ok", "ok", {0, 0}, {200, 80});
    int okClicks = 0;
    // Declared after okClicks, so it is destroyed first and the counter outlives its listener.
    auto sub = ok.onClick.Subscribe([&] { ++okClicks; });
    Frames();
    // The four grid buttons are still active but covered, so they must drop out of the candidates.
    EXPECT_EQ(nav.Candidates(), std::vector<Selectable*>{&ok});
    EXPECT_EQ(nav.Focused(), &ok);
    Key(Key::Up);  // the buttons under the dim are out of reach
    EXPECT_EQ(nav.Focused(), &ok);
    Key(Key::Enter);
    EXPECT_EQ(okClicks, 1);
    dim.gameObject().SetActive(false);
    Frames();
    // The focus returns to b, where it was before the window came, and not to some default button.
    EXPECT_EQ(nav.Focused(), b);
}

TEST_F(FocusFixture, BackGoesToTheTopScopeOnceAndNoOneElseSeesIt) {
    // A card (scope) with a drop-down list (a scope opened later) inside it.
    auto& card = CreateRect(Root(), "Card", {0, 0}, {600, 400});
    auto& cardScope = card.gameObject().AddComponent<FocusScope>();
    auto& list = CreateRect(card.transform(), "List", {0, 0}, {300, 300});
    auto& entry = CreateButton(list.transform(), "Entry", "e", {0, 0}, {200, 60});
    // Added after the card's scope, which makes it the top one although it sits inside the card.
    auto& listScope = list.gameObject().AddComponent<FocusScope>();
    int cardBacks = 0, listBacks = 0;
    cardScope.onBack = [&] { ++cardBacks; return true; };
    // Closes its own list from inside the callback, so the navigator must cope with a scope going
    // inactive while it is being called. Returning true marks the press as handled.
    listScope.onBack = [&] {
        ++listBacks;
        list.gameObject().SetActive(false);
        return true;
    };
    // The card holds a reachable button too.
    CreateButton(card.transform(), "Close", "x", {250, 170}, {60, 40});
    // The Close button belongs to the card, beneath the open list, so the candidates hold the
    // list's entry alone.
    Frames();
    EXPECT_EQ(nav.Candidates(), std::vector<Selectable*>{&entry});
    Key(Key::Down);
    EXPECT_EQ(nav.Focused(), &entry) << "the open list takes the focus";
    // Starts as true so that the later check can pass only through a real reading of false.
    bool seenAfter = true;
    input.InjectKey(Key::Escape, true);
    Frames();
    // Read while Escape is still held, after the navigator has had its turn: the press has been
    // used up and other readers must not see it.
    seenAfter = input.BackPressed();
    input.InjectKey(Key::Escape, false);
    Frames();
    EXPECT_EQ(listBacks, 1);
    EXPECT_EQ(cardBacks, 0);
    EXPECT_FALSE(seenAfter);
    Pad(GamepadButton::B);  // the list is gone: the card is on top now
    EXPECT_EQ(cardBacks, 1);
    EXPECT_EQ(listBacks, 1);
}

TEST_F(FocusFixture, GamepadButtonsAreRemappable) {
    // Replaces the button in slot 0 and does not add one beside it, so A must stop pressing from
    // here on.
    input.PadButtons().Set(PadAction::Submit, 0, GamepadButton::X);
    Key(Key::Down);
    nav.SetFocused(a);
    Pad(GamepadButton::A);
    EXPECT_EQ(clicks[0], 0);
    Pad(GamepadButton::X);
    EXPECT_EQ(clicks[0], 1);
    PadBindings round;
    round.FromText(input.PadButtons().ToText());
    EXPECT_EQ(round.Get(PadAction::Submit, 0), GamepadButton::X);
    EXPECT_EQ(round.Get(PadAction::Back, 1), GamepadButton::Back);
    // Entries are split by semicolons and slots by commas. Submit keeps its X because the new name
    // is unknown, while Up is emptied and reads as Count, which stands for no button.
    round.FromText("Submit=Nonsense,;Up=;Bogus");  // unknown names keep what was there, empty slots empty
    EXPECT_EQ(round.Get(PadAction::Submit, 0), GamepadButton::X);
    EXPECT_EQ(round.Get(PadAction::Up, 0), GamepadButton::Count);
}

TEST_F(FocusFixture, ToggleFlipsAndTypingIsLeftToTheField) {
    auto& toggle = CreateToggle(Root(), "T", "t", {-450, -250}, false);
    // Placed straight below D, so an arrow that leaked out of the field would move the focus to D
    // and a leaked Space or Enter would click it. The last check on clicks[3] watches for that.
    auto& field = CreateInputField(Root(), "F", "", {150, -250}, {300, 60});
    std::string submitted;
    int submits = 0;
    auto sub = field.onSubmit.Subscribe([&](const std::string& t) { submitted = t; ++submits; });
    Frames();
    Key(Key::Down);
    nav.SetFocused(&toggle);
    Key(Key::Enter);
    EXPECT_TRUE(toggle.IsOn());
    nav.SetFocused(&field);
    // A keyboard delivers Enter both as a key and as text, so both are injected together; the
    // field must not take its own opening press as a submit.
    input.InjectKey(Key::Enter, true);
    input.InjectText("\n");
    Frames();
    input.InjectKey(Key::Enter, false);
    Frames();
    EXPECT_TRUE(field.IsFocused());  // the press that started the edit did not end it
    // Space is a submit key elsewhere, but here it has to end up as a character in the text.
    input.InjectKey(Key::Space, true);
    input.InjectText(" ");
    Frames();
    input.InjectKey(Key::Space, false);
    input.InjectText("Yu");
    input.InjectKey(Key::Up, true);  // arrows while typing move nothing
    Frames();
    input.InjectKey(Key::Up, false);
    Frames();
    EXPECT_EQ(nav.Focused(), &field);
    EXPECT_EQ(field.GetText(), " Yu");
    Key(Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(submitted, " Yu");
    EXPECT_EQ(clicks[3], 0);
}

TEST_F(FocusFixture, AScrollViewFollowsTheFocus) {
    auto& scroll = CreateScrollView(Root(), "Scroll", {0, -250}, {400, 100}, true);
    // Without inertia the view does not drift on after a move, so positions can be read right
    // away.
    scroll.inertia = false;
    auto& row = scroll.content.Get()->gameObject().AddComponent<HorizontalLayoutGroup>();
    row.fitContent = true;
    // The buttons are created with height 0 and get their height from the row.
    row.controlChildHeight = true;
    std::vector<Button*> pages;
    for (int i = 0; i < 6; ++i) pages.push_back(&CreateButton(scroll.content.Get()->transform(), "P", "p", {}, {150, 0}));
    Frames();
    Key(Key::Down);
    nav.SetFocused(pages[0]);
    Frames();
    // Six pages of 150 make at least 900 units in a view of 400, so the last page cannot show
    // unless the view scrolls with the focus.
    for (int i = 1; i < 6; ++i) Key(Key::Right);
    EXPECT_EQ(nav.Focused(), pages[5]);
    Rect view = scroll.GetComponent<RectTransform>()->ScreenRect();
    // Both rectangles are in screen space, so they compare directly. The half pixel allows for
    // rounding at the right edge.
    Rect last = pages[5]->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(last.x, view.x);
    EXPECT_LE(last.x + last.w, view.x + view.w + 0.5f);
    // The last page ends where the content ends, so showing it whole means scrolling to the far
    // end, which is 1.
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1.0f, 0.01f);
}

TEST_F(FocusFixture, ACaptureHoldsTheFocusStill) {
    Key(Key::Down);
    nav.SetFocused(a);
    auto& holder = CreateRect(Root(), "Holder");
    auto& owner = holder.gameObject().AddComponent<FocusScope>();
    // The owner scope is the key to the capture: the same one is passed to release it. Until then
    // arrow keys leave the focus on a.
    nav.Capture(owner);
    Key(Key::Right);
    EXPECT_EQ(nav.Focused(), a);
    nav.ReleaseCapture(owner);
    Key(Key::Right);
    EXPECT_EQ(nav.Focused(), b);
}

}  // namespace
