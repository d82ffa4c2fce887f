#pragma once
// The save store: owns the one Data tree of the run, loads it from the data folder
// when the component is created and writes it whenever the app is paused or resumed
// and once when the app quits. Those writes come after every component's OnAppPause /
// OnQuit of that pause or quit (a subsystem hook of the store's own, which the engine
// calls after all components), so what a hook changes is in the write. When the store
// itself is destroyed (the end of the run, after the scenes' OnDestroy), it writes
// again only if the tree changed since its last write. Every feature reads and changes
// Saver in place (the coin and diamond balances only through the store's Wallet,
// Wallet::Of):
//   Data& save = DataSaver::Instance(engine())->Saver;
// A save that cannot be read is kept aside as "skyfangclash.json.unreadable-<time>"
// and the fresh tree replaces it at the next save. A save that loads with field
// problems is copied to "skyfangclash.json.damaged-<time>" before anything is written
// over it. Loaded values are brought into usable ranges by SaveClamps, logged.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Subsystem.hpp"
#include "game/save/Data.hpp"
#include "game/save/SaveFile.hpp"
#include "game/save/Wallet.hpp"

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

    ~DataSaver() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Wallet;
    // Called by the engine after every component's pause and quit hooks.
    class AfterHooks final : public sf::Subsystem {
    public:
        explicit AfterHooks(DataSaver& s) : store(s) {}
        void AppPause(sf::Engine&, bool) override { store.Save(); }
        void Quit(sf::Engine&) override { store.Save(); }

    private:
        DataSaver& store;
    };
    bool MayWrite();
    void ReconcileTaskClaims();

    std::unique_ptr<SaveCipher> cipher;
    SaveLoadReport report;
    AfterHooks afterHooks{*this};
    bool hooked = false;
    std::optional<std::string> lastWritten;  // the JSON text of the last good write
    std::optional<skyfang::Wallet> wallet;    // over Saver; made with the store
};

}  // namespace skyfang
