/*
 * Loads the save into Saver when the component is created and writes it back on pause, quit and
 * destruction. OnCreate first builds the cipher, which the load and the later writes use, then
 * sets an unreadable file aside, applies the migration and makes itself the cached instance. The
 * load report is kept after start-up because Save consults it before it writes.
 */
#include "game/foundation/DataSaver.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"
#include "game/foundation/SaveMigration.hpp"
#include "game/foundation/SaveSettings.hpp"
#include "game/foundation/SkinsController.hpp"

namespace skyfang {
namespace {

sf::Handle<DataSaver>& Cached() {
    static sf::Handle<DataSaver> instance;
    return instance;
}

}  // namespace

DataSaver* DataSaver::Instance(sf::Engine& engine) {
    // The cache is shared by the whole process, so the engine is compared too: with a second
    // engine running, the store of the first must not be returned.
    if (DataSaver* d = Cached().Get(); d && &d->engine() == &engine && !d->Destroyed()) return d;
    DataSaver* found = engine.FindObjectOfType<DataSaver>(true);
    Cached() = found;
    return found;
}

bool DataSaver::Serialize(const Data& data, const std::filesystem::path& file) const {
    return SaveFile::Write(file, *cipher, data);
}

SaveLoadReport DataSaver::DeSerialize(Data& data, const std::filesystem::path& file) const {
    return SaveFile::Load(file, *cipher, data);
}

std::string DataSaver::Encrypt(std::string_view toEncrypt) const { return cipher->Encrypt(toEncrypt); }
std::optional<std::string> DataSaver::Decrypt(std::string_view toDecrypt) const { return cipher->Decrypt(toDecrypt); }

void DataSaver::OnCreate() {
    auto& resources = engine().resources();
    cipher = std::make_unique<SaveCipher>(resources.Load<SaveSettings>(SaveSettings::Resource).saveKey);
    const auto& dir = engine().Config().dataDir;
    // An empty path makes the run work in memory only: no file is loaded and Save returns false.
    path = dir.empty() ? std::filesystem::path() : dir / FileName;
    // The load writes over a fresh tree, so a field it reports as a problem is left at its initial
    // value.
    Saver = Data{};
    if (!path.empty()) report = DeSerialize(Saver, path);
    if (report.status == SaveLoadStatus::Unreadable) {
        report.keptAs = sf::KeepAside(path, ".unreadable");
        if (report.keptAs.empty()) {
            // Without a copy the next save would destroy the only record of that progress.
            sf::Log::Error("save: {} is unreadable ({}) and could not be copied aside; it is left as it is and "
                           "this run will not save", path.string(), report.why);
        } else {
            sf::Log::Error("save: {} is unreadable ({}); kept as {}, starting from a fresh save", path.string(),
                           report.why, report.keptAs.filename().string());
        }
    }
    for (auto& p : report.problems) sf::Log::Warn("save: {} kept its initial value ({})", p, path.filename().string());
    // The shops need their lists even when the file was unreadable.
    for (auto& line : SaveMigration::Apply(Saver, resources.Load<SkinsController>(SkinsController::Resource)))
        sf::Log::Info("save: {}", line);
    Cached() = this;
}

bool DataSaver::Save() {
    if (path.empty()) return false;
    if (report.status == SaveLoadStatus::Unreadable && report.keptAs.empty()) return false;
    if (Serialize(Saver, path)) return true;
    sf::Log::Error("save: {} could not be written; the previous save is kept", path.string());
    return false;
}

void DataSaver::OnAppPause(bool) { Save(); }

void DataSaver::OnQuit() {
    Save();
    savedAtQuit = true;
}

void DataSaver::OnDestroy() {
    // After OnQuit has saved, destruction doesn't write again; a store destroyed without a quit
    // still saves here.
    if (!savedAtQuit) Save();
}

}  // namespace skyfang
