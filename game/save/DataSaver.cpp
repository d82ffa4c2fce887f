#include "game/save/DataSaver.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"
#include "game/save/SaveClamps.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/PrefsClamps.hpp"
#include "game/save/SaveMigration.hpp"
#include "game/save/TaskClaims.hpp"
#include "game/config/SaveSettings.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/config/StarSettings.hpp"
#include "game/config/TaskTable.hpp"

namespace skyfang {

DataSaver* DataSaver::Instance(sf::Engine& engine) {
    DataSaver* d = engine.Get<DataSaver>();
    return d && !d->Destroyed() ? d : nullptr;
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
    engine().services().Add<DataSaver>(this);
    auto& resources = engine().resources();
    cipher = std::make_unique<SaveCipher>(resources.Load<SaveSettings>(SaveSettings::Resource).saveKey);
    const auto& dir = engine().Config().dataDir;
    path = dir.empty() ? std::filesystem::path() : dir / FileName;
    Saver = Data{};
    wallet.emplace(engine(), Saver);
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
    // A few lines say enough; a list of a million bad entries must not fill the disk.
    constexpr size_t ShownProblems = 20;
    for (size_t i = 0; i < report.problems.size() && i < ShownProblems; ++i)
        sf::Log::Warn("save: {} kept its initial value ({})", report.problems[i], path.filename().string());
    if (report.problems.size() > ShownProblems)
        sf::Log::Warn("save: {} more fields kept their initial values", report.problems.size() - ShownProblems);
    if (!report.problems.empty()) {
        // What the fields held is only in that file: keep it before the first write.
        report.keptAs = sf::KeepAside(path, ".damaged");
        if (report.keptAs.empty())
            sf::Log::Error("save: {} loaded with problems and could not be copied aside; this run will not save",
                           path.string());
        else
            sf::Log::Warn("save: {} loaded with {} problems; the file as it was is kept as {}", path.string(),
                          report.problems.size(), report.keptAs.filename().string());
    }
    const auto& skins = resources.Load<SkinsTable>(SkinsTable::Resource);
    // The shops need their lists even when the file was unreadable.
    for (auto& line : SaveMigration::Apply(Saver, skins)) sf::Log::Info("save: {}", line);
    for (auto& line : SaveClamps::Apply(Saver, skins, resources.Load<StarSettings>(StarSettings::Resource)))
        sf::Log::Warn("save: {}", line);
    ReconcileTaskClaims();
    for (auto& line : PrefsClamps::Apply(engine().prefs())) sf::Log::Warn("prefs: {}", line);
    engine().AddSubsystem(&afterHooks);
    hooked = true;
}

// The save holds each claim with its reward; the preferences follow it.
void DataSaver::ReconcileTaskClaims() {
    const auto& table = engine().resources().Load<TaskTable>(TaskTable::Resource);
    std::vector<std::string> keys;
    for (const auto& t : table.Daily) keys.push_back(TaskClaims::DailyPrefix + t.TermKey);
    for (const auto& t : table.Achievement) keys.push_back(TaskClaims::AchievementPrefix + t.TermKey);
    for (auto& line : TaskClaims::Reconcile(Saver.TaskData, engine().prefs(), keys)) sf::Log::Info("save: {}", line);
}

// A file that could not be read, or read with problems, is only written over once a
// copy of it exists.
bool DataSaver::MayWrite() {
    if (path.empty()) return false;
    const bool damaged = report.status == SaveLoadStatus::Unreadable || !report.problems.empty();
    return !damaged || !report.keptAs.empty();
}

bool DataSaver::Save() {
    if (path.empty()) return false;
    if (!MayWrite()) {
        engine().stores().Report("save", false, "the damaged save could not be copied aside");
        return false;
    }
    std::string json = SaveJson::Write(Saver);
    std::string why;
    const bool written = sf::WriteFileAtomic(path, cipher->Encrypt(json), why);
    engine().stores().Report("save", written, why);
    if (written) {
        lastWritten = std::move(json);
        return true;
    }
    sf::Log::Error("save: {} could not be written ({}); the previous save is kept", path.string(), why);
    return false;
}

// Only a scene dropped without its destroy hooks gets here still hooked.
DataSaver::~DataSaver() {
    if (hooked) engine().RemoveSubsystem(&afterHooks);
}

void DataSaver::OnDestroy() {
    engine().services().Remove<DataSaver>(this);
    if (hooked) engine().RemoveSubsystem(&afterHooks);
    hooked = false;
    // The scenes' destroy hooks ran before this one (the store lives in the persistent
    // scene, cleared last): write what they changed, and nothing when nothing changed.
    if (!MayWrite() || (lastWritten && *lastWritten == SaveJson::Write(Saver))) return;
    Save();
}

}  // namespace skyfang
