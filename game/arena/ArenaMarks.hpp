#pragma once
// What the player can eat and what can eat the player, readable at a glance and
// without telling colours apart:
//   - every edible object the player's dragon can eat now (its group <= the player's
//     level) lies in an outline on the ground, light or dark, whichever stands out more
//     from the map's ground colours (at least 3:1 on the shipped maps); the outlines
//     follow the level;
//   - every other dragon wears a badge with its level beside its name: a bigger one (it
//     can eat the player) a vermilion triangle, and a ring of teeth on the ground; a
//     smaller one (the player can eat it) a blue disc, and a plain ring on the ground;
//     one of the same level a grey diamond. The player's own badge is the hangar's navy disc.
// Marks are drawn by their own objects (not children of the dragons, whose heading turns
// their children) and are placed after every Update, so a bot that grows past the
// player shows the danger mark in the frame it grew.
#include <vector>

#include "engine/core/Component.hpp"
#include "game/arena/ArenaContext.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace sf {
class ShapeRenderer;
class WorldText;
}

namespace skyfang {

class Bot;
class CarSpawner;

class ArenaMarks : public sf::Component, public ArenaPart {
public:
    enum class Kind { Player, Danger, Prey, Equal, Hidden };

    std::vector<sf::Handle<CarSpawner>> cars;  // wired by the arena's builder

    static constexpr sf::Color DangerColor{0.835f, 0.369f, 0.0f, 1};   // vermilion
    static constexpr sf::Color PreyColor{0.0f, 0.447f, 0.698f, 1};     // blue
    static constexpr sf::Color EqualColor{0.55f, 0.55f, 0.58f, 1};
    static constexpr sf::Color PlayerColor{0.098f, 0.125f, 0.22f, 0.92f};
    static constexpr sf::Color EdibleLight{1, 1, 0.92f, 0.9f};
    static constexpr sf::Color EdibleDark{0.169f, 0.129f, 0.094f, 0.9f};  // ink brown
    // The map's ground colours (plain and accent), set by the scene builder.
    std::vector<sf::Color> groundColors;

    // The edible outline for a ground: the candidate whose weakest contrast (laid over
    // each ground colour at its alpha) is the highest; light on no ground at all.
    static sf::Color EdibleOutline(const std::vector<sf::Color>& ground);
    // The weakest contrast of outline over the ground colours (21 for none).
    static float WeakestContrast(sf::Color outline, const std::vector<sf::Color>& ground);

    // The mark a dragon of this level shows to a player of that level.
    static Kind KindOf(int dragonLevel, int playerLevel);

    // The mark shown now on dragon (Hidden for a dragon without one); the level text
    // of its badge.
    Kind KindShown(const Bot& dragon) const;
    const std::string* BadgeText(const Bot& dragon) const;
    // Edible outlines shown now, and the objects they outline.
    int EdibleMarksShown() const;
    bool EdibleMarked(const sf::GameObject& item) const;

    void OnStart() override;
    void AfterUpdate() override;

private:
    struct DragonMark {
        sf::Handle<Bot> dragon;
        sf::Handle<sf::GameObject> root;
        sf::Handle<sf::GameObject> badge;
        sf::Handle<sf::ShapeRenderer> badgeShape;
        sf::Handle<sf::WorldText> levelText;
        sf::Handle<sf::GameObject> ring;     // prey: the plain ring
        sf::Handle<sf::GameObject> teeth;    // danger: the ring of teeth
        Kind kind = Kind::Hidden;
        int shownLevel = -1;
        std::string nameMeasured;
        float nameHalfWidth = 0;
    };
    struct EdibleMark {
        sf::Handle<sf::GameObject> item;
        sf::Handle<sf::GameObject> mark;
        int group = 0;
    };

    void MarkEdibles();
    void MarkEdible(sf::GameObject& item, int group);
    void ShowEdibles(int playerLevel);
    DragonMark MakeDragonMark(Bot& dragon);
    void Place(DragonMark& m, const Bot& player);
    float NameHalfWidth(DragonMark& m, const Bot& dragon);

    sf::Handle<Bot> player;
    std::vector<DragonMark> dragons;
    std::vector<EdibleMark> edibles;
    int ediblesForLevel = -1;
    double lookedForDragonsAt = -1;
};

}  // namespace skyfang
