/*
 * Fills one page of the rank screen from the star settings, the unlock list and the save.
 * CreateRankInfo fixes the page index, builds the marker row from the labels RankRules gives, adds
 * a line for each unlock of that page, then sets the titles and the slider. Markers and lines are
 * added without removing earlier ones, so it should run once per page.
 */
#include "game/results/RankInfo.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/TextFormat.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/save/DataSaver.hpp"
#include "game/config/StarSettings.hpp"
#include "game/results/RankRules.hpp"

namespace skyfang {
namespace {

// Gives null without Graphics or for an index outside the names, so callers need no range check.
const sf::Sprite* SpriteOf(sf::Engine& engine, const std::vector<std::string>& names, int i) {
    auto* g = engine.Get<sf::Graphics>();
    if (!g || i < 0 || i >= static_cast<int>(names.size())) return nullptr;
    return g->Sprites().Find(names[static_cast<size_t>(i)]);
}

// Null both when the named child is missing and when it lacks the component, so a prefab without
// that part is simply filled less.
template <class T>
T* Child(sf::GameObject& obj, const char* name) {
    auto* t = obj.transform().Find(name);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void RankInfo::CreateRankInfo(int k, float spacing, int count, const std::vector<RankUnlock>& unlocks) {
    const auto& settings = engine().resources().Load<StarSettings>(StarSettings::Resource);
    const int pages = RankRules::Pages(settings);
    // With five pages, an index of 7 becomes 4, the last page.
    k = std::clamp(k, 0, pages - 1);
    if (auto* img = rankImg.Get()) img->sprite = SpriteOf(engine(), settings.RankIcon, k);
    // Kept in the member because the slider below needs the last label, even when there is no row
    // to put markers in.
    labels = RankRules::Labels(settings, k, count);
    const int n = static_cast<int>(labels.size());
    sf::GameObject* row = horizontalLayout ? &horizontalLayout.Get()->gameObject() : nullptr;
    // m counts from 1, so marker m shows labels[m - 1].
    for (int m = 1; m <= n && row; ++m) {
        sf::GameObject* marker = engine().Instantiate(starPrefab, &row->transform());
        if (!marker) break;
        const bool end = m == 1 || m == n;
        if (auto* medal = Child<sf::Image>(*marker, "Medal")) {
            // The last marker shows the next rank's medal: with five icons, page 1 ends on icon 2,
            // while page 4 has no next one and repeats icon 4.
            medal->sprite = SpriteOf(engine(), settings.RankIcon, m == n && k + 1 < static_cast<int>(settings.RankIcon.size()) ? k + 1 : k);
            // The end medals lean outwards, over the row's ends.
            if (end)
                if (auto* r = medal->gameObject().GetComponent<sf::RectTransform>())
                    r->anchoredPosition.x += (m == 1 ? 1.0f : -1.0f) * offsetX * r->sizeDelta.x;
        }
        // Only the markers between the two ends keep their stop icon.
        if (auto* stop = marker->transform().Find("StopIcon")) stop->gameObject().SetActive(!end);
        if (auto* label = Child<sf::Text>(*marker, "Label")) label->text = sf::Format("{0}", labels[static_cast<size_t>(m - 1)]);
    }
    if (auto* layout = horizontalLayout.Get()) layout->spacing = spacing;
    items = 0;
    sf::GameObject* list = descriptionParent.Get();
    auto* graphics = engine().Get<sf::Graphics>();
    for (const auto& u : unlocks) {
        // An unlock is listed on the one page its level maps to.
        if (RankRules::PageOfLevel(u.level, settings) != k || !list) continue;
        sf::GameObject* line = engine().Instantiate(descriptionPrefab, &list->transform());
        if (!line) break;
        if (auto* icon = Child<sf::Image>(*line, "Icon"); icon && graphics) icon->sprite = graphics->Sprites().Find(u.sprite);
        if (auto* t = line->transform().Find("Label"))
            if (auto* loc = t->gameObject().GetComponent<sf::Localize>()) loc->SetTerm(u.term);
        // Counts the lines really made; a failed instantiate ends the loop before this.
        ++items;
    }
    // The rank's name is its term; the page's own subtitle wins when the content has one.
    const std::string name = sf::Format("Rank{0}", k + 1);
    // Pages count from 0 and terms from 1, so page 0 is named by Rank1.
    if (auto* h = headerText.Get())
        if (auto* loc = h->gameObject().GetComponent<sf::Localize>()) loc->SetTerm(name);
    if (auto* sub = subTitle.Get()) {
        const auto& info = settings.RankInfo;
        // The settings may hold fewer subtitles than pages; such a page falls through to the
        // localized subtitle built from the rank's name.
        const std::string own = k < static_cast<int>(info.size()) ? info[static_cast<size_t>(k)].SubTitle : "";
        if (!own.empty()) sub->text = own;
        else if (auto* l = sub->gameObject().GetComponent<sf::Localize>()) l->SetTerm("Rank page subtitle", {sf::TermArg::Term(name)});
    }
    if (auto* s = slider.Get()) {
        // The slider's present value goes into the rule and is then replaced without raising a
        // change event. A page with no labels passes 0 as its top.
        if (auto* saver = DataSaver::Instance(engine()))
            s->SetValueWithoutNotify(RankRules::Slider(saver->Saver.Star, settings, k, labels.empty() ? 0 : labels.back(), s->Value()));
    }
}

}  // namespace skyfang
