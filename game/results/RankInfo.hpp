#pragma once
// One page of the rank screen: the rank's medal, header and subtitle, the row of star
// markers with their thresholds, the progress slider and what the rank opens.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class Button;
class HorizontalLayoutGroup;
class Image;
class Slider;
class Text;
}

namespace skyfang {

struct RankUnlock {
    int level = 0;       // the rank level (CurrentLevel) that opens it
    std::string term;    // its line's term ("Rank unlock farm")
    std::string sprite;  // its picture
};

class RankInfo : public sf::Component {
public:
    std::string starPrefab = "RankMarker";        // children "Medal" (image), "StopIcon", "Label" (text)
    std::string descriptionPrefab = "RankItem";   // children "Icon" (image), "Label" (text with Localize)
    sf::Handle<sf::Image> rankImg;
    sf::Handle<sf::GameObject> descriptionParent;
    sf::Handle<sf::Text> headerText, subTitle;
    sf::Handle<sf::HorizontalLayoutGroup> horizontalLayout;
    sf::Handle<sf::Slider> slider;
    sf::Handle<sf::Button> ArrowLeft, ArrowRight;
    static constexpr float offsetX = 0.28f;  // the end medals' shift, in marker widths

    const std::vector<int>& MarkerLabels() const { return labels; }
    int Items() const { return items; }

    void CreateRankInfo(int indexSettings, float spacing, int count, const std::vector<RankUnlock>& unlocks);

private:
    std::vector<int> labels;
    int items = 0;
};

}  // namespace skyfang
