// Every asset record reader of the engine and the game on one JSON text: each either
// reads it or throws AssetError naming a field. Anything else (another exception, a
// sanitizer report, a hang) is a crash libFuzzer keeps. The shipped assets are seeds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.hpp"
#include "engine/core/AssetReader.hpp"
#include "engine/core/Resources.hpp"
#include "engine/platform/SdkSettings.hpp"
#include "game/config/CellsSettings.hpp"
#include "game/config/CoinsTable.hpp"
#include "game/config/ColorSettings.hpp"
#include "game/config/GameSettings.hpp"
#include "game/config/GiftSettings.hpp"
#include "game/config/LanguageSettings.hpp"
#include "game/config/OfflineEarningsSettings.hpp"
#include "game/config/DragonNameTable.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/config/SceneSettings.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"
#include "game/config/TaskTable.hpp"
#include "game/config/TreasureTable.hpp"
#include "game/scenes/BoosterMap.hpp"

namespace {

template <class T>
void ReadAs(sf::AssetReader& r) {
    try {
        T record{};
        record.Read(r);
    } catch (const sf::AssetError&) {
    }
}

// The font manifest is read in place by the drawing room; the same walk, without opening fonts.
void ReadFontManifest(sf::AssetReader& r) {
    try {
        for (const std::string& name : r.Keys()) {
            sf::AssetReader f = r.Child(name.c_str());
            std::string file;
            int index = 0;
            f.Read("File", file);
            f.Optional("Index", index);
        }
    } catch (const sf::AssetError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        sf::Resources::ReadJsonText(text, "fuzz.json", [](sf::AssetReader& r) {
            ReadAs<skyfang::SaveSettings>(r);
            ReadAs<skyfang::SkinsTable>(r);
            ReadAs<skyfang::CellsSettings>(r);
            ReadAs<skyfang::CoinsTable>(r);
            ReadAs<skyfang::OfflineEarningsSettings>(r);
            ReadAs<skyfang::GiftSettings>(r);
            ReadAs<skyfang::StarSettings>(r);
            ReadAs<skyfang::SceneSettings>(r);
            ReadAs<skyfang::GameSettings>(r);
            ReadAs<skyfang::ColorSettings>(r);
            ReadAs<skyfang::LanguageSettings>(r);
            ReadAs<skyfang::TaskTable>(r);
            ReadAs<skyfang::DragonNameTable>(r);
            ReadAs<skyfang::TreasureTable>(r);
            ReadAs<sf::SdkSettings>(r);
            ReadAs<skyfang::BoosterMap>(r);
            try {
                sf::AudioMixer mixer("MasterAudioMixer");
                mixer.Read(r);
            } catch (const sf::AssetError&) {
            }
            ReadFontManifest(r);
        });
    } catch (const sf::AssetError&) {
        // Not JSON: said so.
    }
    return 0;
}
