#pragma once
// A headless engine on a temporary data folder with the shipped assets, and helpers to
// start the save store the way the game does.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
#include "game/save/DataSaver.hpp"
#include "game/save/SaveCipher.hpp"
#include "game/config/SaveSettings.hpp"
#include "support/TempDir.hpp"

namespace sftest {

class FoundationFixture {
public:
    FoundationFixture() { NewEngine(); }

    void NewEngine() {
        engine.reset();
        sf::EngineConfig cfg;
        cfg.dataDir = dir.Path();
        engine = std::make_unique<sf::Engine>(cfg);
    }
    skyfang::DataSaver& StartStore() {
        auto& obj = engine->ActiveScene().CreateObject("Data");
        engine->scenes().DontDestroyOnLoad(obj);
        return obj.AddComponent<skyfang::DataSaver>();
    }
    skyfang::SaveCipher Cipher() {
        return skyfang::SaveCipher(engine->resources().Load<skyfang::SaveSettings>("Settings/Save").saveKey);
    }
    std::filesystem::path SavePath() const { return dir / "skyfangclash.json"; }
    void WriteSaveJson(const std::string& json) { sf::WriteFileAtomic(SavePath(), Cipher().Encrypt(json)); }
    std::string ReadSaveJson() {
        std::string why;
        return skyfang::SaveFile::DecodeText(SavePath(), Cipher(), why);
    }

    TempDir dir;
    std::unique_ptr<sf::Engine> engine;
};

}  // namespace sftest
