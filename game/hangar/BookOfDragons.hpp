#pragma once
// The book of dragons: a window listing every dragon level (icon, horns, name), the
// levels not reached yet behind a lock, and the picture, name and description of the
// selected one. It opens on the highest level reached. A new level (OnMerge) puts an
// attention mark on the book's button until the book is opened; the mark is kept in
// the save (ShowAttention). Locked entries do nothing when pressed, unless the
// developer switch UnlockAllDragons is on.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf {
class Button;
class Image;
class Text;
class Transform;
}

namespace skyfang {

class ModalWindow;

class DevSwitchEvents;

struct SkinData;
struct SkinsTable;
class ItemBookOfDragons;
class MergeController;

class BookOfDragons : public sf::Component {
public:
    // The developer panel's events (the scene's, wired by the builder; it lives as long).
    DevSwitchEvents* devSwitches = nullptr;
    std::string itemPrefab = "ItemBookOfDragons";  // entry template
    sf::Handle<sf::GameObject> parentItems;  // where entries go (a scroll content)
    sf::Handle<sf::Button> closeWindow;
    sf::Handle<ModalWindow> window;
    sf::Handle<sf::Button> openButton;              // the book's button in the hangar
    sf::Handle<sf::GameObject> attention;           // the mark on that button
    sf::Handle<sf::Text> description;
    sf::Handle<sf::Text> dragonName;
    sf::Handle<sf::Image> icon;
    sf::Handle<MergeController> mergeController;

    void ShowAttention();
    void CreateItems();
    void SetIcon(ItemBookOfDragons& item);
    // The opening steps (run each time the window opens).
    void Opened();
    void Open();
    bool AttentionShown() const;
    const std::vector<sf::Handle<ItemBookOfDragons>>& Items() const { return items; }
    // The entry last selected (-1 before the first opening).
    int SelectedPosition() const { return selectedPosition; }

    void OnStart() override;
    void OnDestroy() override;

private:
    bool UnlockAll() const;

    SkinData* skinData = nullptr;
    const SkinsTable* skins = nullptr;
    std::vector<sf::Handle<ItemBookOfDragons>> items;
    int selectedPosition = -1;
    sf::Subscription openClick, closeClick, opened, devUnlock;
};

}  // namespace skyfang
