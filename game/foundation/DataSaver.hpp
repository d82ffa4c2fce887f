#pragma once
// The save store: owns the one Data tree of the run, loads it from the data folder
// when the component is created and writes it whenever the app is paused or resumed
// and once when the app ends. Every feature reads and changes Saver in place:
//   Data& save = DataSaver::Instance(engine())->Saver;
// A save that cannot be read is kept aside as "skyfangclash.json.unreadable-<time>"
// and the fresh tree replaces it at the next save.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "game/foundation/Data.hpp"
#include "game/foundation/SaveFile.hpp"

namespace skyfang {

class DataSaver : public sf::Component {
public:
    static constexpr const char* FileName = "skyfangclash.json";

    // The cached store of that engine, else the first DataSaver among its loaded
    // scenes (cached then); null when there is none.
    static DataSaver* Instance(sf::Engine& engine);

    Data Saver;
    std::filesystem::path path;  // empty when the engine has no data folder

    // Writes Encrypt(JSON of data) to path, replacing the file safely.
    bool Serialize(const Data& data, const std::filesystem::path& file) const;
    // Overwrites data from the file at path if there is one.
    SaveLoadReport DeSerialize(Data& data, const std::filesystem::path& file) const;
    std::string Encrypt(std::string_view toEncrypt) const;
    std::optional<std::string> Decrypt(std::string_view toDecrypt) const;
    // Writes Saver to path now; false (and logged) when it could not be written.
    bool Save();
    // How the start-up load went.
    const SaveLoadReport& LoadReport() const { return report; }

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    std::unique_ptr<SaveCipher> cipher;
    SaveLoadReport report;
    bool savedAtQuit = false;
};

}  // namespace skyfang
