/*
 * Collects the picture names held in the skin, star and language tables and looks each one up
 * among the registered sprites, using an engine with graphics but without loading the game's
 * scenes. The lookup pass comes first because it expects unpainted sprites; the later pixel reads
 * paint them. Setting an environment variable also draws the pictures to a file.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiFactory.hpp"
#include "game/windows/ContentSprites.hpp"
#include "game/config/LanguageSettings.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"

using namespace skyfang;

// Every picture the records name resolves, and no two dragon levels look alike.
// Registering paints none of them: each is painted when first read.
TEST(ContentSprites, EveryNamedPictureExistsAndEachDragonLevelLooksDifferent) {
    sf::Engine engine;
    sf::Graphics graphics(engine, sf::GraphicsConfig{});
    engine.AddSubsystem(&graphics);
    ContentSprites::Register(engine);
    auto& sprites = graphics.Sprites();
    const auto& skins = engine.resources().Load<SkinsTable>(SkinsTable::Resource);
    std::vector<std::string> names = skins.DragonsIcon;
    names.insert(names.end(), skins.HornsImg.begin(), skins.HornsImg.end());
    names.insert(names.end(), skins.DragonTextures.begin(), skins.DragonTextures.end());
    const auto& stars = engine.resources().Load<StarSettings>(StarSettings::Resource);
    names.insert(names.end(), stars.RankIcon.begin(), stars.RankIcon.end());
    for (auto& f : engine.resources().Load<LanguageSettings>(LanguageSettings::Resource).OtherFlags) names.push_back(f);
    for (auto& n : names) {
        const sf::Sprite* s = sprites.Find(n);
        ASSERT_NE(s, nullptr) << n;
        EXPECT_FALSE(s->IsPainted()) << n;
        EXPECT_GT(s->Width(), 0) << n;
    }
    // DragonsIcon, DragonTextures and DragonColors are parallel lists: index i is the same level
    // in each, so the last two must be at least as long as the first.
    for (size_t i = 0; i < skins.DragonsIcon.size(); ++i) {
        const sf::Sprite* s = sprites.Find(skins.DragonTextures[i]);
        const sf::Color got = s->Pixel(0, 0), want = skins.DragonColors[i];
        EXPECT_NEAR(got.r, want.r, 0.01f) << "the skin's colour is its first pixel";
        EXPECT_NEAR(got.g, want.g, 0.01f);
        EXPECT_NEAR(got.b, want.b, 0.01f);
        // Comparing with earlier levels alone covers each pair once: four levels give six
        // comparisons.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(sprites.Find(skins.DragonsIcon[i])->Pixels(), sprites.Find(skins.DragonsIcon[j])->Pixels());
    }
    // SKYFANG_SHEET=file.png writes every icon on one screen for a look.
    if (const char* sheet = std::getenv("SKYFANG_SHEET")) {
        sf::Canvas& canvas = sf::CreateCanvas(engine.ActiveScene(), "Sheet");
        for (size_t i = 0; i < names.size() && i < 90; ++i) {
            // Thirteen columns, 100 units apart. Index 14 lands in column 1 of row 1, at x = -500,
            // y = 200; the limit of 90 ends in row 6, at y = -300.
            const float x = -600 + 100.0f * static_cast<float>(i % 13), y = 300 - 100.0f * static_cast<float>(i / 13);
            sf::CreateImage(canvas.transform(), names[i], {x, y}, {90, 90}, sf::Color::White(), sprites.Find(names[i]))
                .preserveAspect = true;
        }
        engine.Step(0.02f);
        EXPECT_TRUE(graphics.SavePng(sheet));
    }
    // The engine was given a pointer to graphics, which is destroyed before the engine because it
    // was declared later, so it has to be taken out first.
    engine.RemoveSubsystem(&graphics);
}
