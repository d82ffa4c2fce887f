// Fonts found by family through fontconfig, whatever path the manifest names; a clear
// message when nothing shows the game's texts. Needs the fonts install-deps.sh brings
// (WenQuanYi Micro Hei and DejaVu Sans).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/AssetReader.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/FontLookup.hpp"
#include "engine/render/Graphics.hpp"
#include "support/TempDir.hpp"

namespace {

TEST(FontLookup, FamiliesAreFoundByNameInOrderAndMustShowTheText) {
    auto wqy = sf::FindFontFamily({"No Such Family", "WenQuanYi Micro Hei"}, "Aa Жж 龙");
    ASSERT_TRUE(wqy);
    EXPECT_EQ(wqy->family, "WenQuanYi Micro Hei");
    EXPECT_TRUE(std::filesystem::exists(wqy->file));
    // DejaVu has no Chinese: asked for Chinese it does not count.
    EXPECT_FALSE(sf::FindFontFamily({"DejaVu Sans"}, "龙"));
    EXPECT_TRUE(sf::FindFontFamily({"dejavu sans"}, "Жж"));
    EXPECT_FALSE(sf::FindFontFamily({"No Such Family"}, "A"));
    // The fallback: any face that shows Chinese and Cyrillic, the same one each time.
    auto any = sf::FindFontCovering("Жж 龙");
    ASSERT_TRUE(any);
    EXPECT_EQ(any->file, sf::FindFontCovering("Жж 龙")->file);
    EXPECT_FALSE(sf::FindFontCovering("\xee\x80\x80"));  // U+E000, a private-use point no font here has
}

struct ManifestCase {
    const char* name;
    const char* manifest;
    bool loads;
    const char* inMessage;  // part of the error, or of the loaded file's path
};

TEST(FontLookup, TheManifestsFileIsOneCandidateAndTheFamiliesTheOthers) {
    const ManifestCase cases[] = {
        {"file pointing nowhere", R"({"Default": {"File": "/nowhere/x.ttc", "Families": ["WenQuanYi Micro Hei"],
            "Covers": "Aa 龙"}})", true, "wqy"},
        {"file without the text", R"({"Default": {"File": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            "Families": ["WenQuanYi Micro Hei"], "Covers": "Aa 龙"}})", true, "wqy"},
        {"no Chinese anywhere", R"({"Default": {"Families": ["No Such Family"], "Covers": "A \ue000",
            "WithoutChinese": {"Families": ["DejaVu Sans"], "Covers": "Aa Жж"}}})", true, "DejaVuSans"},
        {"nothing at all", R"({"Default": {"File": "/nowhere/x.ttc", "Families": ["No Such Family"],
            "Covers": "\ue000"}})", false, "No Such Family"},
        {"only a missing file", R"({"Default": {"File": "Gone.ttf"}})", false, "Gone.ttf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sftest::TempDir assets;
        std::filesystem::create_directories(assets / "Fonts");
        std::ofstream(assets / "Fonts" / "Fonts.json") << c.manifest;
        sf::Engine engine;
        sf::GraphicsConfig cfg;
        cfg.assetsDir = assets.Path();
        try {
            sf::Graphics g(engine, cfg);
            ASSERT_TRUE(c.loads);
            const sf::Font* f = g.Fonts().Find("Default");
            ASSERT_TRUE(f);
            EXPECT_NE(f->File().string().find(c.inMessage), std::string::npos) << f->File();
        } catch (const sf::AssetError& e) {
            EXPECT_FALSE(c.loads) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
    }
}

}  // namespace
