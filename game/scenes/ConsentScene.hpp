#pragma once
// The consent scene (build index 0): the privacy consent panel and the logo, driven
// by UserInfo.
namespace sf { class Scene; }

namespace skyfang {

void BuildConsentScene(sf::Scene& scene);

}  // namespace skyfang
