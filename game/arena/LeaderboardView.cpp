/*
 * Copies the state of a Leaderboard into texts, images and panels, and decides nothing about the
 * match itself. Apply is the one redraw: OnStart calls it once and the board's Changed event calls
 * it again, so whatever it does must bear repetition. Two members guard the steps that must not
 * repeat: appliedTerm for the localised finish message and boardBuilt for the rows of the final
 * board. Those rows come from the templates registered here, whose child names BuildBoard relies
 * on to fill them.
 */
#include "game/arena/LeaderboardView.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/Leaderboard.hpp"

namespace skyfang {

namespace {

// Reuses a RectTransform the object already has and adds one only when it is missing, so it never
// adds a second one.
sf::RectTransform& Rect(sf::GameObject& o, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size) {
    auto* r = o.GetComponent<sf::RectTransform>();
    if (!r) r = &o.AddComponent<sf::RectTransform>();
    r->SetAnchor(anchor);
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return *r;
}

// Anchored to the middle of the parent's left edge, so pos.x counts from that edge.
sf::Text& Label(sf::Scene& scene, sf::Transform& parent, const char* name, sf::Vec2 pos, sf::Vec2 size, float fontSize,
                sf::TextAlign align) {
    auto& o = scene.CreateObject(name, &parent);
    Rect(o, {0, 0.5f}, pos, size);
    auto& t = o.AddComponent<sf::Text>();
    t.fontSize = fontSize;
    t.alignment = align;
    t.wrap = false;
    t.raycastTarget = false;
    return t;
}

sf::Image& Picture(sf::Scene& scene, sf::Transform& parent, const char* name, sf::Vec2 pos, sf::Vec2 size, sf::Color c) {
    auto& o = scene.CreateObject(name, &parent);
    Rect(o, {0, 0.5f}, pos, size);
    auto& img = o.AddComponent<sf::Image>();
    img.color = c;
    img.preserveAspect = true;
    img.raycastTarget = false;
    return img;
}

// Children are placed from the row's left edge by their centres: Glow at 280 with width 560 spans
// the whole row, NameText at 230 with width 260 covers 100 to 360, and CountText covers 395 to
// 505. Widening one means moving its neighbours. BuildBoard finds the children by these names, and
// a renamed child is silently left unfilled.
sf::GameObject& MakeRow(sf::Scene& scene, sf::Transform* parent, const char* name, sf::Color back) {
    auto& row = scene.CreateObject(name, parent);
    Rect(row, {0.5f, 0.5f}, {0, 0}, {560, 38});
    auto& bg = row.AddComponent<sf::Image>();
    bg.color = back;
    bg.raycastTarget = false;
    auto& t = row.transform();
    Picture(scene, t, "Glow", {280, 0}, {560, 38}, sf::Color(1, 0.85f, 0.2f, 0.35f));
    Picture(scene, t, "Rank", {26, 0}, {30, 30}, sf::Color::White());
    Picture(scene, t, "IconDragon", {70, 0}, {34, 34}, sf::Color::White());
    Label(scene, t, "NameText", {230, 0}, {260, 34}, 22, sf::TextAlign::MiddleLeft).color = sf::Color::White();
    Label(scene, t, "CountText", {450, 0}, {110, 34}, 22, sf::TextAlign::MiddleRight).color = sf::Color::White();
    Picture(scene, t, "Flag", {528, 0}, {36, 24}, sf::Color::White());
    return row;
}

}  // namespace

void LeaderboardView::RegisterRowTemplates(sf::Engine& engine) {
    auto& t = engine.templates();
    if (!t.Has(CellPlayerTemplate))
        t.Register(CellPlayerTemplate, [](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
            return MakeRow(s, p, CellPlayerTemplate, sf::Color::Rgba8(46, 125, 50, 230));
        });
    if (!t.Has(CellBotTemplate))
        t.Register(CellBotTemplate, [](sf::Scene& s, sf::Transform* p) -> sf::GameObject& {
            return MakeRow(s, p, CellBotTemplate, sf::Color::Rgba8(33, 45, 72, 230));
        });
}

void LeaderboardView::OnCreate() {
    // The board handle must be set by now, because no later step here subscribes to it.
    if (board) board->Changed.Add(this, &LeaderboardView::Apply);
}

void LeaderboardView::OnStart() {
    if (continueBttn)
        continueBttn->onClick.Subscribe(*this, [this] {
            if (board) board->Continue();
        });
    // Changed reports only later changes, so the state the board already has is drawn here.
    Apply();
}

const sf::Sprite* LeaderboardView::FindSprite(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto* g = engine().Get<sf::Graphics>();
    return g ? g->Sprites().Find(name) : nullptr;
}

void LeaderboardView::Apply() {
    if (!board) return;
    const auto& rows = board->Rows();
    // Runs over the text slots, not the board's rows, so spare slots are blanked: with 5 slots and
    // 3 rows, slots 3 and 4 become empty. scoreText may be shorter than membersText.
    for (size_t i = 0; i < membersText.size(); ++i) {
        const bool has = i < rows.size();
        if (membersText[i]) membersText[i]->text = has ? rows[i].name : "";
        if (i < scoreText.size() && scoreText[i]) scoreText[i]->text = has ? rows[i].score : "";
    }
    if (playerText) playerText->text = board->PlayerText();
    if (playerScoreText) playerScoreText->text = board->PlayerScoreText();
    if (cellOfPlayer) cellOfPlayer->SetActive(board->Ready() && board->CellOfPlayerShown());
    ApplyFinish();
    // Filled once, before the panel is shown; changes to FinalBoard after that do not reach the
    // cells.
    if (board->BoardShown() && !boardBuilt) BuildBoard();
    if (leaderboardPanel) leaderboardPanel->SetActive(board->BoardShown());
}

void LeaderboardView::ApplyFinish() {
    if (finishPanel) finishPanel->SetActive(board->FinishShown());
    const std::string& term = board->FinishTerm();
    // Without a finishText the term is not recorded as applied, so a later call can still set it.
    if (term.empty() || term == appliedTerm || !finishText) return;
    appliedTerm = term;
    auto* loc = finishText->gameObject().GetComponent<sf::Localize>();
    if (!loc) loc = &finishText->gameObject().AddComponent<sf::Localize>();
    loc->SetTerm(term);
}

void LeaderboardView::BuildBoard() {
    // Set before any cell is made, so repeated calls to Apply cannot append a second set of rows.
    boardBuilt = true;
    if (!cellParent) return;
    const auto& rows = board->FinalBoard();
    for (const auto& r : rows) {
        sf::GameObject* cell = engine().templates().Instantiate(r.isPlayer ? cellPlayerPrefab : cellBotPrefab,
                                                                cellParent->scene(), &cellParent->transform());
        if (!cell) return;
        auto& t = cell->transform();
        auto image = [&](const char* n) { auto* c = t.Find(n); return c ? c->gameObject().GetComponent<sf::Image>() : nullptr; };
        auto text = [&](const char* n) { auto* c = t.Find(n); return c ? c->gameObject().GetComponent<sf::Text>() : nullptr; };
        if (auto* icon = image("IconDragon")) {
            icon->sprite = FindSprite(r.icon);
            icon->gameObject().SetActive(icon->sprite != nullptr);
        }
        if (auto* name = text("NameText")) name->text = r.name;
        if (auto* count = text("CountText")) count->text = r.count;
        if (auto* flag = image("Flag")) {
            flag->sprite = FindSprite(r.flag);
            flag->gameObject().SetActive(flag->sprite != nullptr);
        }
        if (auto* glow = image("Glow")) glow->gameObject().SetActive(r.glow);
        if (auto* rank = image("Rank")) {
            // A medal of -1, an index past the list or a null sprite hides the rank image. With
            // three rankSprites, medal 2 shows the last one and medal 3 shows nothing.
            const bool medal = r.medal >= 0 && r.medal < static_cast<int>(rankSprites.size()) && rankSprites[static_cast<size_t>(r.medal)];
            if (medal) rank->sprite = rankSprites[static_cast<size_t>(r.medal)];
            rank->gameObject().SetActive(medal);
        }
    }
}

}  // namespace skyfang
