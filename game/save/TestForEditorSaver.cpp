/*
 * Loads the developer switches from their own JSON file when the component is created and writes
 * them back on request. OnCreate registers the component as a service, settles the path and reads
 * the file over default values; later saves reuse that path. File or parse failures are logged and
 * never stop the start.
 */
#include "game/save/TestForEditorSaver.hpp"

#include <system_error>

#include "engine/core/Engine.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/Log.hpp"

namespace skyfang {
TestForEditorSaver* TestForEditorSaver::Instance(sf::Engine& engine) {
    auto* t = engine.Get<TestForEditorSaver>();
    // A component already destroyed but still registered counts as absent, so callers need only a
    // null check.
    return t && !t->Destroyed() ? t : nullptr;
}

bool TestForEditorSaver::Serialize(const TestForEditorData& data, const std::filesystem::path& file) const {
    return sf::WriteFileAtomic(file, SaveJson::Write(data));
}

JsonReadResult TestForEditorSaver::DeSerialize(TestForEditorData& data, const std::filesystem::path& file) const {
    JsonReadResult result;
    std::string text;
    if (!sf::ReadTextFile(file, text)) {
        result.error = "the file cannot be read";
        return result;
    }
    return SaveJson::Read(text, data);
}

bool TestForEditorSaver::Save() {
    // The path is empty when the engine has no data directory; the switches then live in memory
    // only.
    if (path.empty()) return false;
    if (Serialize(Saver, path)) return true;
    sf::Log::Error("developer switches: {} could not be written", path.string());
    return false;
}

void TestForEditorSaver::OnCreate() {
    engine().services().Add<TestForEditorSaver>(this);
    const auto& dir = engine().Config().dataDir;
    path = dir.empty() ? std::filesystem::path() : dir / FileName;
    // Defaults go in before reading, because the reader leaves fields that are missing or of the
    // wrong type untouched.
    Saver = TestForEditorData{};
    std::error_code ec;
    if (!path.empty() && std::filesystem::exists(path, ec)) {
        JsonReadResult r = DeSerialize(Saver, path);
        if (!r.parsed) {
            // The unreadable file is set aside under another name first, so a later Save does not
            // overwrite its content.
            auto kept = sf::KeepAside(path, ".unreadable");
            sf::Log::Warn("developer switches: {} is unreadable ({}); kept as {}", path.string(), r.error,
                          kept.filename().string());
        }
        for (auto& p : r.problems) sf::Log::Warn("developer switches: {} kept its initial value", p);
    }
    // Must follow the read, or values stored in the file would bring the hidden interface back.
    Saver.HideMergeUI = false;
    Saver.HideGameplayUI = false;
}

void TestForEditorSaver::OnDestroy() { engine().services().Remove<TestForEditorSaver>(this); }

}  // namespace skyfang
