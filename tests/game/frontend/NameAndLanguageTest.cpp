// The name window, the flag grid, the language list and the coin texts' separator.
#include <gtest/gtest.h>

#include "engine/i18n/Localization.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/config/FlagList.hpp"
#include "game/foundation/GlobalFunctions.hpp"
#include "game/config/LanguageSettings.hpp"
#include "game/frontend/ChangeName.hpp"
#include "game/frontend/LanguagePanel.hpp"
#include "game/hangar/ShopController.hpp"
#include "game/results/SurvivalMode.hpp"
#include "FrontendFixture.hpp"
#include "support/Balances.hpp"

namespace skyfang {
namespace {

using sftest::FrontendGame;

// The length limit counts characters and not UTF-8 bytes: seven Chinese characters pass at 21
// bytes, while eight Latin letters fail at 8.
TEST(NameWindow, OneToSevenCharactersCountedAsCharactersCanBeConfirmed) {
    FrontendGame f;
    f.OpenHangar();
    auto* name = f.Find<ChangeName>();
    ASSERT_TRUE(name);
    auto& prefs = f.game.engine().prefs();
    EXPECT_EQ(prefs.GetString("Name"), "You") << "a first start stores the default name";
    name->window.Get()->SetActive(true);
    auto* field = name->nameInputField.Get();
    struct Case { const char* text; bool ok; } cases[] = {
        {"Дракоша", true},    // 7 Cyrillic letters, 14 bytes
        {"飞龙大王小火焰", true},  // 7 Chinese characters, 21 bytes
        {"Драконыч", false},  // 8
        {"ABCDEFGH", false},
        {"", false},
        {"Z", true},
    };
    for (const auto& c : cases) {
        // Each case starts with the window open, whatever the press in the case before did to it.
        name->window.Get()->SetActive(true);
        field->SetText(c.text);
        // The inactive button covers OK, so it shows exactly when the text is not acceptable.
        EXPECT_EQ(name->inactiveBttn.Get()->ActiveSelf(), !c.ok) << c.text;
        // A rejected text must leave the stored name alone: after the eight-letter case the
        // preference still holds the Chinese name from the case before.
        const std::string before = prefs.GetString("Name");
        name->ok.Get()->Press();  // the rule holds even if the cover were not there
        EXPECT_EQ(prefs.GetString("Name"), c.ok ? std::string(c.text) : before) << c.text;
    }
    // Closing without confirming drops the edit.
    name->window.Get()->SetActive(true);
    field->SetText("Other");
    name->closeWindow[0].Get()->Press();
    EXPECT_FALSE(name->window.Get()->ActiveSelf());
    // Z was the last name confirmed in the loop, so the field goes back to it and Other is lost.
    EXPECT_EQ(field->GetText(), "Z");
}

TEST(Flags, OneListServesThePickerAndTheBoardAndAnOtherFlagShowsOnTheBoard) {
    FrontendGame f;
    const auto& settings = f.game.engine().resources().Load<LanguageSettings>(LanguageSettings::Resource);
    const auto flags = FlagList::Build(settings);
    // The list holds the languages' flags first and the other flags after them, and a stored flag
    // is an index into this joined list.
    ASSERT_EQ(flags.size(), settings.Languages.size() + settings.OtherFlags.size());
    EXPECT_EQ(FlagList::At(settings, -1), "");
    EXPECT_EQ(FlagList::At(settings, static_cast<int>(flags.size())), "") << "past the list is none";
    // An index past the end becomes -1, meaning no flag, and not the last valid index.
    EXPECT_EQ(FlagList::Clamp(settings, 99), -1);

    f.OpenHangar();
    auto* country = f.Find<ChooseCountry>();
    ASSERT_TRUE(country);
    f.OpenSettingsCard();
    ASSERT_EQ(country->Entries().size(), flags.size());
    // Skips the languages' flags and takes the second of the others, so this index has to come out
    // as OtherFlags[1] on the board.
    const int other = static_cast<int>(settings.Languages.size()) + 1;  // "Flag French"
    country->panelBttn.Get()->Press();
    EXPECT_TRUE(country->IsOpen());
    // One press picks the flag, closes the grid and stores the index in the save.
    country->Entries()[static_cast<size_t>(other)].Get()->Press();
    EXPECT_FALSE(country->IsOpen());
    EXPECT_EQ(f.Save().SettingsData.CurrentFlag, other);
    EXPECT_EQ(country->mainFlag.Get()->sprite, country->Entries()[static_cast<size_t>(other)].Get()->GetComponent<sf::Image>()->sprite);

    f.game.LoadScene("beach");
    auto* board = f.Find<Leaderboard>();
    ASSERT_TRUE(board);
    // The board fills in the player's flag only after its setup delay, so the test waits half a
    // second longer than that.
    f.game.StepSeconds(board->setupDelay + 0.5);
    EXPECT_EQ(board->playerFlag, settings.OtherFlags[1]);
}

TEST(Flags, AStoredIndexOutsideTheListReadsAsNone) {
    FrontendGame f;
    // Set before the hangar opens, because the stored index is corrected as the hangar comes up:
    // 400 is written back as -1 and no sprite is shown.
    f.Save().SettingsData.CurrentFlag = 400;
    f.OpenHangar();
    auto* country = f.Find<ChooseCountry>();
    EXPECT_EQ(f.Save().SettingsData.CurrentFlag, -1);
    EXPECT_EQ(country->mainFlag.Get()->sprite, nullptr);
}

TEST(Languages, TheChosenLanguageAppliesAtOnceAndAtTheNextStartAndCoinTextsFollowIt) {
    sftest::TempDir dir;
    {
        FrontendGame f({.dataDir = dir.Path()});
        f.OpenHangar();
        f.OpenSettingsCard();
        auto* list = f.Find<ChooseLanguage>();
        auto* loc = f.game.engine().Get<sf::Localization>();
        ASSERT_TRUE(list && loc);
        // The list needs one entry for each language of the table, since an entry is picked by its
        // position below.
        ASSERT_EQ(list->Entries().size(), loc->Languages().size());
        list->panelBttn.Get()->Press();
        list->Entries()[1].Get()->Press();  // Russian
        EXPECT_EQ(loc->CurrentLanguage(), "Russian");
        EXPECT_EQ(f.Save().SettingsData.CurrentLanguage, "Russian");
        EXPECT_EQ(list->mainLanguage.Get()->text, "Русский");
        // Russian uses a decimal comma, so 1500 is written 1,5K where English has 1.5K.
        EXPECT_EQ(GlobalFunctions::ConvertCoins(f.game.engine(), 1500), "1,5K");
    }
    // The first game has been destroyed by now, and this one starts from the same directory, so
    // the language can only come from what was stored.
    FrontendGame again({.dataDir = dir.Path()});
    auto* loc = again.game.engine().Get<sf::Localization>();
    EXPECT_EQ(loc->CurrentLanguage(), "Russian") << "the stored choice wins over the system locale";
    again.OpenHangar();
    sftest::SetCoins(again.Save(), 2500);
    // One frame is enough for the shop's text to take up the new balance.
    again.game.Step();
    EXPECT_EQ(again.Find<ShopController>()->moneyText.Get()->text, "2,5K");
}

// Works on bytes, which is sound for UTF-8: the bytes of Cyrillic and Chinese characters lie
// outside the ASCII range and cannot be mistaken for a Latin letter.
bool HasLatinLetter(const std::string& s) {
    for (char c : s)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// A language set from anywhere (not the list): the card's label, the coin texts, the level
// label and a text whose argument is a term follow it within the call.
TEST(Languages, TextsFollowALanguageChangeMadeAnywhereAtOnce) {
    FrontendGame f;
    sftest::SetCoins(f.Save(), 1500);
    f.OpenHangar();
    auto* loc = f.game.engine().Get<sf::Localization>();
    // SetLanguage is given a language code here, while CurrentLanguage and the save use the
    // language's name.
    ASSERT_TRUE(loc->SetLanguage("en"));
    auto* shop = f.Find<ShopController>();
    auto* reach = f.Find<SurvivalMode>()->reachText.Get();
    ASSERT_TRUE(shop && reach);
    // Kept to show at the end that switching through Russian and Chinese and back restores the
    // same text.
    const std::string englishReach = reach->text;
    EXPECT_EQ(shop->moneyText.Get()->text, "1.5K");
    EXPECT_EQ(shop->levelText.Get()->text, "Lv. 1");

    // No frame is stepped between this call and the checks, so a text that refreshed only on the
    // next frame would fail.
    ASSERT_TRUE(loc->SetLanguage("ru"));
    EXPECT_EQ(f.Find<ChooseLanguage>()->mainLanguage.Get()->text, "Русский");
    EXPECT_EQ(shop->moneyText.Get()->text, "1,5K");
    EXPECT_EQ(shop->levelText.Get()->text, "Ур. 1");
    // The text has the rank's name as an argument, so a Latin letter here means that only the
    // sentence around it was translated.
    EXPECT_FALSE(HasLatinLetter(reach->text)) << reach->text << ": the rank's name stayed English";

    ASSERT_TRUE(loc->SetLanguage("zh-CN"));
    EXPECT_EQ(f.Find<ChooseLanguage>()->mainLanguage.Get()->text, loc->GetTerm("Language"));
    EXPECT_FALSE(HasLatinLetter(reach->text)) << reach->text;
    ASSERT_TRUE(loc->SetLanguage("en"));
    EXPECT_EQ(reach->text, englishReach);
    EXPECT_EQ(shop->levelText.Get()->text, "Lv. 1");
}

TEST(Languages, AStoredLanguageTheTableLacksIsReplacedByTheOneInUse) {
    sftest::TempDir dir;
    {
        FrontendGame f({.dataDir = dir.Path()});
        // Puts a name into the save that the language table does not have; the second game must
        // overwrite it with the language it really runs in.
        f.Save().SettingsData.CurrentLanguage = "Klingon";
    }
    FrontendGame again({.dataDir = dir.Path()});
    auto* loc = again.game.engine().Get<sf::Localization>();
    EXPECT_EQ(again.Save().SettingsData.CurrentLanguage, loc->CurrentLanguage());
}

}  // namespace
}  // namespace skyfang
