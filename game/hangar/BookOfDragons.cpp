/*
 * Fills the book on the window's Opened event rather than at start, so the locks follow the save
 * at that moment. Open only opens the window; its event runs Opened, which builds or refreshes the
 * entries, selects the one at the saved IndexSkin and clears the mark. An entry's OnSelect leads
 * to SetIcon as well, so a choice by the player and the one made on opening take the same path.
 */
#include "game/hangar/BookOfDragons.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/foundation/DevSwitchEvents.hpp"
#include "game/windows/ModalWindow.hpp"
#include "game/config/SkinsTable.hpp"
#include "game/save/TestForEditorSaver.hpp"
#include "game/hangar/ItemBookOfDragons.hpp"
#include "game/hangar/MergeController.hpp"

namespace skyfang {
namespace {

// Adds the component when the label has none, so callers can set a term on either label without a
// check.
sf::Localize& LocalizeOf(sf::Text& text) {
    auto* loc = text.gameObject().GetComponent<sf::Localize>();
    return loc ? *loc : text.gameObject().AddComponent<sf::Localize>();
}

}  // namespace

void BookOfDragons::OnStart() {
    skins = &engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    if (auto* saver = DataSaver::Instance(engine())) skinData = &saver->Saver.SkinsData;
    if (auto* mc = mergeController.Get()) mc->OnMerge.Add(this, &BookOfDragons::ShowAttention);
    ModalWindow* modal = window.Get();
    if (auto* b = closeWindow.Get())
        closeClick = b->onClick.Subscribe([this] {
            if (auto* w = window.Get()) w->Close();
        });
    if (modal) opened = modal->Opened.Subscribe([this] { Opened(); });
    if (auto* b = openButton.Get()) openClick = b->onClick.Subscribe([this] { Open(); });
    if (auto* a = attention.Get()) a->SetActive(skinData && skinData->ShowAttention);
    // The developer panel's unlock-all opens every entry at once.
    if (auto* dev = devSwitches)
        devUnlock = dev->UnlockAllDragons.Subscribe([this] {
            // Before the first opening the list is empty and this does nothing; CreateItems asks
            // for the switch itself when it builds the entries.
            for (auto& h : items)
                if (auto* item = h.Get()) item->UnlockItemDevPanel();
        });
}

void BookOfDragons::OnDestroy() {
    // The subscription is held by this object's pointer; left in place, a later merge would call
    // into a destroyed book.
    if (auto* mc = mergeController.Get()) mc->OnMerge.Remove(this, &BookOfDragons::ShowAttention);
    openClick.Reset();
    closeClick.Reset();
    opened.Reset();
    devUnlock.Reset();
}

void BookOfDragons::ShowAttention() {
    if (skinData) skinData->ShowAttention = true;
    if (auto* a = attention.Get()) a->SetActive(true);
}

bool BookOfDragons::AttentionShown() const {
    auto* a = attention.Get();
    return a && a->ActiveSelf();
}

bool BookOfDragons::UnlockAll() const {
    auto* dev = TestForEditorSaver::Instance(engine());
    return dev && dev->Saver.UnlockAllDragons;
}

void BookOfDragons::Open() {
    if (auto* w = window.Get()) w->Open();
}

void BookOfDragons::Opened() {
    CreateItems();
    if (!items.empty() && skinData) {
        // The clamp keeps a saved index outside the table on a real entry: with 10 entries, 12
        // gives 9 and -1 gives 0.
        const int at = std::clamp(skinData->IndexSkin, 0, static_cast<int>(items.size()) - 1);
        if (auto* item = items[static_cast<size_t>(at)].Get()) SetIcon(*item);
    }
    // Stands between the selection and the clearing: the level comes from the entry just selected,
    // and AttentionShown reads the mark's active state, which is switched off below.
    if (AttentionShown()) sf::Log::Info("book of dragons: opened on level {}, its mark cleared", selectedPosition + 1);
    if (skinData) skinData->ShowAttention = false;
    if (auto* a = attention.Get()) a->SetActive(false);
}

void BookOfDragons::CreateItems() {
    if (!skins || !skinData) return;
    sf::Transform* parent = parentItems.Get() ? &parentItems.Get()->transform() : nullptr;
    // Entries are created once and reused by later openings, which only refresh them in the loop
    // below. A missing template ends the creation with the entries made so far.
    if (items.empty() && parent) {
        for (int d = 0; d < skins->Count(); ++d) {
            sf::GameObject* obj = engine().Instantiate(itemPrefab, parent);
            auto* item = obj ? obj->GetComponent<ItemBookOfDragons>() : nullptr;
            if (!item) {
                sf::Log::Error("book of dragons: entry template '{}' is missing", itemPrefab);
                break;
            }
            item->OnSelect.Add(this, &BookOfDragons::SetIcon);
            items.emplace_back(item);
        }
    }
    auto* g = engine().Get<sf::Graphics>();
    auto sprite = [g](const std::vector<std::string>& names, size_t d) -> const sf::Sprite* {
        // A name list shorter than the levels gives a null sprite instead of a read past its end.
        return g && d < names.size() ? g->Sprites().Find(names[d]) : nullptr;
    };
    const bool all = UnlockAll();
    for (size_t d = 0; d < items.size(); ++d) {
        auto* item = items[d].Get();
        if (!item) continue;
        const int level = static_cast<int>(d);
        // An entry is locked while its level is above TotalIndexSkin: at 4, entries 0 to 4 are
        // open and 5 is the first locked one.
        item->SetIcon(sprite(skins->HornsImg, d), sprite(skins->DragonsIcon, d), level,
                      skinData->TotalIndexSkin < level);
        // Has to follow SetIcon, which passes the lock state from the save again.
        if (all) item->UnlockItemDevPanel();
    }
}

void BookOfDragons::SetIcon(ItemBookOfDragons& item) {
    // The selection made on opening passes here too, so a locked entry leaves the former
    // selection, picture and texts as they were.
    if (item.IsLocked() && !UnlockAll()) return;
    for (auto& h : items)
        if (auto* i = h.Get()) i->Diselect();
    item.Select();
    selectedPosition = item.Position();
    auto* g = engine().Get<sf::Graphics>();
    const size_t pos = static_cast<size_t>(item.Position());
    if (auto* im = icon.Get()) im->sprite = g && skins && pos < skins->DragonsIcon.size() ? g->Sprites().Find(skins->DragonsIcon[pos]) : nullptr;
    // Terms count from 1 and positions from 0: position 2 asks for "Dragon 3 Description".
    if (auto* t = description.Get()) LocalizeOf(*t).SetTerm(sf::Format("Dragon {0} Description", item.Position() + 1));
    if (auto* t = dragonName.Get()) LocalizeOf(*t).SetTerm(sf::Format("Dragon {0}", item.Position() + 1));
}

}  // namespace skyfang
