/*
 * Runs the app's real sandbox scene with its default term file, instead of elements built by the
 * test, and checks that its texts can be drawn and that its language button works. Both tests find
 * elements by searching the loaded scene, so they depend on its object names and wording. Each
 * also saves a picture to the build directory.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "app/SceneTable.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Sandbox.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace sf;
using sftest::UiFixture;

struct SandboxFixture : UiFixture {
    SandboxFixture()
        : UiFixture(1280, 720, TermTable::LoadFile(Localization::DefaultFile(Resources::FindRoot()))) {
        skyfang::RegisterScenes(engine);  // the app's own registration
        // The scene is loaded by name, so the registration has to come first.
        engine.scenes().LoadScene("sandbox");
        Frames();
    }
};

TEST_F(SandboxFixture, ShowsEveryKindOfElementWithReadableText) {
    EXPECT_EQ(engine.ActiveScene().Name(), "sandbox");
    EXPECT_NE(engine.FindObjectOfType<ParticleSystem>(), nullptr);
    while (engine.time().time < 1) Frames();
    ASSERT_TRUE(graphics->SavePng(std::filesystem::path(SKYFANG_BINARY_DIR) / "sandbox.png"));

    // Every label's characters have glyphs in the font it is drawn with: no boxes.
    const auto texts = engine.FindObjectsOfType<Text>();
    // Guards the loop below, which would pass without checking anything if the scene had no texts.
    ASSERT_GT(texts.size(), 10u);
    for (Text* t : texts) {
        // A text that resolves to no font is checked against the default one.
        const Font* f = t->ResolveFont() ? t->ResolveFont() : graphics->Fonts().Default();
        EXPECT_TRUE(f->Covers(t->text)) << t->text;
    }
    // The golden Chinese line is drawn: enough of its pixels carry its colour.
    Text* chinese = nullptr;
    for (Text* t : texts)
        if (t->text.find("获得奖励") != std::string::npos) chinese = t;
    ASSERT_NE(chinese, nullptr);
    const Rect r = chinese->GetComponent<RectTransform>()->ScreenRect();
    const Bitmap frame = graphics->CaptureFrame();
    // Counts within the label's own rectangle, with a small tolerance per colour channel, so the
    // same colour elsewhere on the screen doesn't help.
    const int ink = sftest::CountColor(frame, chinese->color, static_cast<int>(r.x), static_cast<int>(r.y),
                                       static_cast<int>(r.x + r.w), static_cast<int>(r.y + r.h));
    EXPECT_GT(ink, 300);
}

TEST_F(SandboxFixture, LanguageButtonRelocalisesTheScreen) {
    Button* lang = nullptr;
    for (Button* b : engine.FindObjectsOfType<Button>())
        if (b->gameObject().name == "Language") lang = b;
    ASSERT_NE(lang, nullptr);
    // Taken once and used for both clicks, so the button must stay in place when its caption
    // changes language.
    const Rect r = lang->GetComponent<RectTransform>()->ScreenRect();
    Click({r.x + r.w / 2, r.y + r.h / 2});
    EXPECT_EQ(localization.CurrentLanguage(), "Russian");
    EXPECT_EQ(lang->GetComponentInChildren<Text>()->text, "Следующий язык");
    // The second click moves on from Russian to Chinese.
    Click({r.x + r.w / 2, r.y + r.h / 2});
    EXPECT_EQ(localization.CurrentLanguageCode(), "zh-CN");
    Frames(10);
    EXPECT_TRUE(graphics->SavePng(std::filesystem::path(SKYFANG_BINARY_DIR) / "sandbox-zh.png"));
}

}  // namespace
