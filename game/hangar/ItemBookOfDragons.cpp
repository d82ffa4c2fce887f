/*
 * Fills one book entry and reports presses on it without changing its own selection; a listener
 * calls Select or Diselect. The lock object's active state is the only record of being locked, and
 * the icon is shown exactly when SetIcon is told the entry is unlocked.
 */
#include "game/hangar/ItemBookOfDragons.hpp"

#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace skyfang {

void ItemBookOfDragons::OnStart() {
    if (auto* b = shadow.Get()) click = b->onClick.Subscribe([this] { OnSelect.Raise(*this); });
}

void ItemBookOfDragons::SetIcon(const sf::Sprite* backSprite, const sf::Sprite* iconSprite, int indexDragon,
                                bool checkLock) {
    position = indexDragon;
    if (auto* im = backIcon.Get()) im->sprite = backSprite;
    if (auto* im = icon.Get()) {
        im->sprite = iconSprite;
        im->gameObject().SetActive(!checkLock);
    }
    if (auto* t = label.Get()) {
        auto* loc = t->gameObject().GetComponent<sf::Localize>();
        if (!loc) loc = &t->gameObject().AddComponent<sf::Localize>();
        // Terms count from 1, so index 0 looks up "Dragon 1".
        loc->SetTerm(sf::Format("Dragon {0}", indexDragon + 1));
    }
    if (auto* l = lockIcon.Get()) l->SetActive(checkLock);
}

bool ItemBookOfDragons::IsLocked() const {
    auto* l = lockIcon.Get();
    // An entry without a lock object counts as unlocked.
    return l && l->ActiveSelf();
}

void ItemBookOfDragons::Frame(sf::Color c) {
    if (auto* b = shadow.Get())
        if (auto* im = b->gameObject().GetComponent<sf::Image>()) im->color = c;
}

void ItemBookOfDragons::Select() {
    selected = true;
    Frame(selectColor);
}

void ItemBookOfDragons::Diselect() {
    selected = false;
    Frame(diselectColor);
}

// Changes only what this entry shows; a later SetIcon call sets lock and icon anew.
void ItemBookOfDragons::UnlockItemDevPanel() {
    if (auto* l = lockIcon.Get()) l->SetActive(false);
    if (auto* im = icon.Get()) im->gameObject().SetActive(true);
}

}  // namespace skyfang
