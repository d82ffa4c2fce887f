// skyfang-save: reads and writes the game's save file with the game's own code.
//   skyfang-save decode FILE            prints the save's JSON
//   skyfang-save encode JSON_FILE OUT   writes JSON_FILE enciphered as a save
//   skyfang-save check FILE             says whether the game can read FILE and what it would repair or clamp
// The key comes from the assets (Settings/Save), found as the game finds them
// ($SKYFANG_ASSETS, next to the program, or the source tree).
// Exit status: 0 done, 1 the file cannot be used, 2 bad command line or assets.
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "game/save/Data.hpp"
#include "game/save/SaveClamps.hpp"
#include "game/save/SaveFile.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/SaveMigration.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"

namespace {

using namespace skyfang;

int Usage() {
    std::cerr << "usage: skyfang-save decode FILE | encode JSON_FILE OUT | check FILE\n";
    return 2;
}

int Decode(const SaveCipher& cipher, const std::string& file) {
    std::string why;
    const std::string json = SaveFile::DecodeText(file, cipher, why);
    if (!why.empty()) {
        std::cerr << "skyfang-save: " << file << ": " << why << "\n";
        return 1;
    }
    std::cout << json << "\n";
    return 0;
}

int Encode(const SaveCipher& cipher, const std::string& jsonFile, const std::string& out) {
    std::string json;
    if (!sf::ReadTextFile(jsonFile, json)) {
        std::cerr << "skyfang-save: cannot read " << jsonFile << "\n";
        return 1;
    }
    Data probe;
    JsonReadResult r = SaveJson::Read(json, probe);
    if (!r.parsed) {
        std::cerr << "skyfang-save: " << jsonFile << ": " << r.error << "\n";
        return 1;
    }
    // Written as given, so odd test saves stay odd; the game's view is only reported.
    for (auto& p : r.problems) std::cerr << "warning: the game would keep the initial value of " << p << "\n";
    if (!sf::WriteFileAtomic(out, cipher.Encrypt(json))) {
        std::cerr << "skyfang-save: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

int Check(const SaveCipher& cipher, sf::Resources& assets, const std::string& file) {
    Data data;
    SaveLoadReport report = SaveFile::Load(file, cipher, data);
    switch (report.status) {
        case SaveLoadStatus::NoFile:
            std::cout << file << ": no such file; the game would start from a fresh save\n";
            return 1;
        case SaveLoadStatus::Unreadable:
            std::cout << file << ": unreadable (" << report.why
                      << "); the game would keep it aside and start from a fresh save\n";
            return 1;
        case SaveLoadStatus::Loaded:
            break;
    }
    std::cout << file << ": readable\n";
    for (auto& p : report.problems) std::cout << "  keeps its initial value: " << p << "\n";
    const auto& skins = assets.Load<SkinsTable>(SkinsTable::Resource);
    for (auto& line : SaveMigration::Apply(data, skins)) std::cout << "  repairs: " << line << "\n";
    for (auto& line : SaveClamps::Apply(data, skins, assets.Load<StarSettings>(StarSettings::Resource)))
        std::cout << "  clamps: " << line << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    sf::Log::SetQuiet(true);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string& command = args[0];
    const size_t want = command == "encode" ? 3 : (command == "decode" || command == "check") ? 2 : 0;
    if (want == 0 || args.size() != want) return Usage();
    try {
        sf::Resources assets(sf::Resources::FindRoot());
        const SaveCipher cipher(assets.Load<SaveSettings>(SaveSettings::Resource).saveKey);
        if (command == "decode") return Decode(cipher, args[1]);
        if (command == "encode") return Encode(cipher, args[1], args[2]);
        return Check(cipher, assets, args[1]);
    } catch (const std::exception& e) {
        std::cerr << "skyfang-save: " << e.what() << "\n";
        return 2;
    }
}
