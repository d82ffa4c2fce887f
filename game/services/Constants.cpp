/*
 * Looks both Java class names up in the Settings/Sdk resource on each call and returns references
 * into those loaded settings, not copies.
 */
#include "game/services/Constants.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/SdkSettings.hpp"

namespace skyfang {

namespace {
const sf::SdkSettings& Settings(sf::Engine& engine) { return engine.resources().Load<sf::SdkSettings>("Settings/Sdk"); }
}  // namespace

const std::string& Constants::JAVA_CLASS(sf::Engine& engine) { return Settings(engine).proxyClass; }
const std::string& Constants::JAVA_TOOLS_CLASS(sf::Engine& engine) { return Settings(engine).toolsClass; }

}  // namespace skyfang
