#pragma once
// The developer switch store: plain JSON in "skyfangclashtest.json", written only by
// Save() (the developer panel calls it after each switch). The two hide switches are
// forced off at every start.
#include <filesystem>

#include "engine/core/Component.hpp"
#include "game/save/SaveJson.hpp"
#include "game/save/TestForEditorData.hpp"

namespace skyfang {

class TestForEditorSaver : public sf::Component {
public:
    static constexpr const char* FileName = "skyfangclashtest.json";

    static TestForEditorSaver* Instance(sf::Engine& engine);

    TestForEditorData Saver;
    std::filesystem::path path;

    bool Save();
    bool Serialize(const TestForEditorData& data, const std::filesystem::path& file) const;
    JsonReadResult DeSerialize(TestForEditorData& data, const std::filesystem::path& file) const;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace skyfang
