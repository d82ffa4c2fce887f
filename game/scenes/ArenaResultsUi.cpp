/*
 * Builds the screens that follow a match as object trees on one canvas and links them to the
 * components that run them. BuildArenaResults sets the order: the shared coin offer first, because
 * both result panels copy links to its widgets, then the Win and Lose panels, which go to the
 * manager by game state, then the star panel, which is linked into both of them. The widgets come
 * from the Ui helper, and each dialog is switched off at its root once built, so it waits for a
 * controller to show it. Without a Graphics service nothing is built.
 */
#include "game/scenes/ArenaResultsUi.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/results/NoThanksButton.hpp"
#include "game/autoplay/ResultsAutoplay.hpp"
#include "game/autoplay/AutoplaySwitch.hpp"
#include "game/results/StarController.hpp"
#include "game/results/WinLosePanel.hpp"
#include "game/scenes/ArenaSprites.hpp"

namespace skyfang {

namespace {

constexpr int ResultsSortingOrder = 10;
// Black at alpha 0.6 lets 40% of the arena's brightness through behind a dialog.
const sf::Color Dim(0, 0, 0, 0.6f);
const sf::Color Card = sf::Color::Rgba8(28, 38, 66, 240);
const sf::Color Gold = sf::Color::Rgba8(255, 214, 64);
const sf::Color Green = sf::Color::Rgba8(67, 160, 71);
const sf::Color Grey = sf::Color::Rgba8(96, 104, 120);
const sf::Color Ink = sf::Color::Rgba8(20, 20, 30);

// Widget factory for the time of the build. It borrows the scene and the disc sprite, and lives on
// the stack of BuildArenaResults, so no component may keep a reference to it.
struct Ui {
    sf::Scene& scene;
    const sf::Sprite* circle = nullptr;

    // The anchor is the parent's middle, so pos is an offset from the centre of the parent, not
    // from a corner.
    sf::GameObject& Node(const std::string& name, sf::Transform& parent, sf::Vec2 pos, sf::Vec2 size) {
        return sf::CreateAnchoredRect(parent, name, {0.5f, 0.5f}, pos, size).gameObject();
    }
    sf::GameObject& Stretch(const std::string& name, sf::Transform& parent) {
        auto& o = scene.CreateObject(name, &parent);
        o.AddComponent<sf::RectTransform>().Stretch();
        return o;
    }
    // Pictures do not take presses unless asked to, so an icon or a face cannot block a button.
    // Button turns the flag back on for its own image.
    sf::Image& Box(const std::string& name, sf::Transform& parent, sf::Vec2 pos, sf::Vec2 size, sf::Color c) {
        auto& img = Node(name, parent, pos, size).AddComponent<sf::Image>();
        img.color = c;
        img.raycastTarget = false;
        return img;
    }
    // An empty term leaves the literal text in place, which suits counters and faces whose text is
    // not looked up in a translation. With a term, text is just the starting value and Localize is
    // given the term.
    sf::Text& Label(const std::string& name, sf::Transform& parent, sf::Vec2 pos, sf::Vec2 size, float fontSize,
                    const std::string& text, const std::string& term = {}) {
        auto& t = Node(name, parent, pos, size).AddComponent<sf::Text>();
        t.fontSize = fontSize;
        t.alignment = sf::TextAlign::MiddleCenter;
        t.wrap = false;
        t.color = sf::Color::White();
        t.outlineColor = Ink;
        t.raycastTarget = false;
        t.text = text;
        if (!term.empty()) t.gameObject().AddComponent<sf::Localize>().SetTerm(term);
        return t;
    }
    // The press area is the image, not the caption: the caption covers the same rectangle but is
    // no raycast target, so presses pass through it. The font follows the height, so a button 74
    // high gets a caption of 33.3.
    sf::Button& Button(const std::string& name, sf::Transform& parent, sf::Vec2 pos, sf::Vec2 size, sf::Color c,
                       const std::string& text, const std::string& term) {
        auto& img = Box(name, parent, pos, size, c);
        img.raycastTarget = true;
        auto& b = img.gameObject().AddComponent<sf::Button>();
        Label(name + "Text", img.transform(), {0, 0}, size, size.y * 0.45f, text, term).bold = true;
        return b;
    }
    // A full-screen dim layer that swallows presses, with a card in the middle.
    sf::Transform& Dialog(const std::string& name, sf::Transform& parent, sf::Vec2 size) {
        auto& root = Stretch(name, parent);
        auto& dim = root.AddComponent<sf::Image>();
        dim.color = Dim;
        // Returns the card, so that callers can place widgets on it. The dialog's root is the
        // card's parent, and that is the object to switch on and off, or the dim layer would stay
        // behind.
        return Box(name + "Card", root.transform(), {0, 0}, size, Card).transform();
    }
};

// The coin offer (rewarded tripling or no thanks) and the confirmation of the tripled coins.
struct Offer {
    // Both panels are dialog roots, dim layer included. The pointers are borrowed from the scene,
    // and BuildOffer sets each one before it returns, so the later builders dereference them
    // unchecked.
    sf::GameObject* moneyPanel = nullptr;
    sf::GameObject* rewardPanel = nullptr;
    sf::Text* coinsText = nullptr;
    // The amount on the tripled-reward card, apart from coinsText on the first card.
    sf::Text* coinsTextX = nullptr;
    sf::Button* rewardBttn = nullptr;
    sf::Button* noThksBttn = nullptr;
    sf::Button* getRewardCoinsBttn = nullptr;
};

Offer BuildOffer(Ui& ui, sf::Transform& canvas) {
    Offer o;
    auto& card = ui.Dialog("MoneyPanel", canvas, {560, 380});
    o.moneyPanel = &card.Parent()->gameObject();
    ui.Label("MoneyTitle", card, {0, 140}, {520, 60}, 40, "Your reward", "Result reward").bold = true;
    ui.Box("CoinIcon", card, {-120, 50}, {70, 70}, Gold).sprite = ui.circle;
    o.coinsText = &ui.Label("CoinsText", card, {30, 50}, {260, 80}, 60, "+ 0");
    o.coinsText->color = Gold;
    o.coinsText->bold = true;
    o.rewardBttn = &ui.Button("RewardBttn", card, {0, -60}, {340, 74}, Green, "x3 for a video", "Result triple");
    o.noThksBttn = &ui.Button("NoThksBttn", card, {0, -145}, {240, 50}, Grey, "No thanks", "Result no thanks");
    o.noThksBttn->gameObject().AddComponent<NoThanksButton>();
    // Switching off the root also hides the dim layer, which would otherwise cover the match and
    // swallow its presses.
    o.moneyPanel->SetActive(false);

    auto& rcard = ui.Dialog("RewardPanel", canvas, {560, 340});
    o.rewardPanel = &rcard.Parent()->gameObject();
    ui.Label("RewardTitle", rcard, {0, 110}, {520, 60}, 40, "Reward tripled!", "Result tripled").bold = true;
    ui.Box("CoinIconX", rcard, {-120, 20}, {70, 70}, Gold).sprite = ui.circle;
    o.coinsTextX = &ui.Label("CoinsTextX", rcard, {30, 20}, {260, 80}, 60, "+0");
    o.coinsTextX->color = Gold;
    o.coinsTextX->bold = true;
    o.getRewardCoinsBttn = &ui.Button("GetRewardCoinsBttn", rcard, {0, -110}, {260, 70}, Green, "Collect", "Result collect");
    o.rewardPanel->SetActive(false);
    return o;
}

// A row of smiling faces that pops up a moment after the result. It sits at the right
// edge, beside the final board and its Continue button (x 360-920, down to y 642 on
// the 1280 x 720 screen), under the kill counter: it covers nothing a player reads or
// presses.
sf::GameObject& BuildSmileRow(Ui& ui, sf::Transform& parent, const std::string& name, bool happy) {
    // Five faces with centres 64 apart and 56 wide leave gaps of 8 and make a row of 4 * 64 + 56 =
    // 312. With its centre 172 from the right edge, the row ends 16 short of the screen's side and
    // starts at x 952 of 1280, clear of the board.
    constexpr float Face = 56, Step = 64;
    auto& row = sf::CreateAnchoredRect(parent, name, {1, 0.5f}, {-172, -40}, {4 * Step + Face, 70}).gameObject();
    for (int i = 0; i < 5; ++i) {
        // The centres run -128, -64, 0, 64, 128, so the middle face sits on the row's own centre.
        auto& face = ui.Box(name + std::to_string(i), row.transform(), {-2 * Step + Step * static_cast<float>(i), 0},
                            {Face, Face}, happy ? Gold : sf::Color::Rgba8(120, 170, 255));
        face.sprite = ui.circle;
        auto& t = ui.Label("Face", face.transform(), {0, 2}, {Face, Face}, 25, happy ? "^_^" : "T_T");
        t.color = Ink;
        // Label gives text an ink outline; around ink-coloured text it would merely thicken the
        // strokes of these small faces.
        t.outlineColor = sf::Color::Clear();
        t.bold = true;
    }
    // Hidden separately from the content that holds it, so that showing the content does not bring
    // up the faces: the row needs its own switch.
    row.SetActive(false);
    return row;
}

// Returns null when there is nothing to attach to, and the win panel then has no confetti. As a
// child of the given transform, the emitter moves along with it, 3 units above.
sf::ParticleSystem* BuildConfetti(sf::Scene& scene, sf::Transform* at) {
    if (!at) return nullptr;
    auto& obj = scene.CreateObject("Confetti", at);
    obj.transform().localPosition = {0, 3, 0};
    auto& ps = obj.AddComponent<sf::ParticleSystem>();
    ps.main.loop = false;
    // Waits for an explicit play call; otherwise the confetti would go off as soon as the arena
    // starts.
    ps.main.playOnAwake = false;
    ps.main.duration = 1.5f;
    ps.main.startLifetime = 2.5f;
    ps.main.startSpeed = 9;
    ps.main.startSize = 0.6f;
    ps.main.endSize = 0.3f;
    ps.main.gravity = 6;
    ps.main.startColor = sf::Color::Rgba8(255, 82, 140);
    ps.main.endColor = sf::Color::Rgba8(80, 200, 255, 0);
    // With no steady rate, the effect is a single burst of 120 pieces. They live 2.5 seconds and
    // fade out, since the end colour has alpha 0.
    ps.rateOverTime = 0;
    ps.burstCount = 120;
    ps.coneAngle = 50;
    return &ps;
}

// Makes the panel for one outcome. It is called once for Win and once for Lose with the same
// offer, so both panels work the same coin widgets and just their content and faces differ.
WinLosePanel& BuildResultPanel(Ui& ui, sf::Transform& canvas, GameState state, const Offer& offer) {
    const bool win = state == GameState::Win;
    auto& obj = ui.Stretch(win ? "WinPanel" : "LosePanel", canvas);
    auto& panel = obj.AddComponent<WinLosePanel>();
    panel.gameState = state;
    panel.duration = 1.5f;
    // What is shown sits in a child, so it can be hidden while the object that carries
    // WinLosePanel stays active.
    auto& content = ui.Stretch(win ? "WinPanelContent" : "LosePanelContent", obj.transform());
    panel.panels.push_back(content);
    panel.smilePanel.push_back(BuildSmileRow(ui, content.transform(), win ? "SmileRowWin" : "SmileRowLose", win));
    content.SetActive(false);
    panel.moneyPanel = *offer.moneyPanel;
    panel.rewardPanel = *offer.rewardPanel;
    panel.coinsText = *offer.coinsText;
    panel.coinsTextX = *offer.coinsTextX;
    panel.rewardBttn = *offer.rewardBttn;
    panel.noThksBttn = *offer.noThksBttn;
    panel.getRewardCoinsBttn = *offer.getRewardCoinsBttn;
    // The two ways out of the offer: declining it, or collecting the tripled coins. The video
    // button is not among them, because it leads on to the reward panel.
    panel.mainMenuButton = {*offer.noThksBttn, *offer.getRewardCoinsBttn};
    return panel;
}

void BuildStarPanel(Ui& ui, sf::Transform& canvas, StarController& stars, WinLosePanel& winPanel,
                    WinLosePanel& losePanel, const Offer& offer) {
    auto& card = ui.Dialog("StarPanel", canvas, {600, 440});
    auto& root = card.Parent()->gameObject();
    auto& win = ui.Label("StarWinHeader", card, {0, 170}, {560, 70}, 52, "Victory!", "Result victory");
    win.color = Gold;
    win.bold = true;
    auto& lose = ui.Label("StarLoseHeader", card, {0, 170}, {560, 70}, 52, "Defeat", "Result defeat");
    lose.color = sf::Color::Rgba8(255, 120, 110);
    lose.bold = true;
    // The two headers share one spot and would overlap, so both start hidden and one at most may
    // be shown.
    win.gameObject().SetActive(false);
    lose.gameObject().SetActive(false);
    ui.Label("StarTitle", card, {0, 115}, {560, 40}, 26, "Rank stars", "Result rank");
    auto& medal = ui.Box("RankImg", card, {0, 30}, {120, 120}, sf::Color::White());
    // No picture is set yet. Keeping the aspect stops one that is not square from being stretched
    // to the 120 x 120 box.
    medal.preserveAspect = true;
    // Left of the medal, after a survival run: the time it lasted.
    auto& survived = ui.Label("SurvivalTime", card, {-175, 30}, {150, 80}, 26, "");
    survived.wrap = true;
    survived.color = Gold;
    // Label adds Localize just for a non-empty term, so this text gets the component by hand, with
    // its term still unset.
    survived.gameObject().AddComponent<sf::Localize>();
    survived.gameObject().SetActive(false);
    auto& countText = ui.Label("StarCount", card, {170, 30}, {160, 70}, 48, "+0");
    countText.color = Gold;
    countText.bold = true;
    ui.Box("BarBack", card, {0, -65}, {460, 34}, sf::Color::Rgba8(12, 16, 30));
    // The fill is 8 smaller than its back both ways, which leaves a rim of 4 all round. Being a
    // horizontal fill, it grows through fillAmount from 0 to 1 and not through its size.
    auto& fill = ui.Box("Bar", card, {0, -65}, {452, 26}, Gold);
    fill.type = sf::Image::Type::Filled;
    fill.fillMethod = sf::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    auto& total = ui.Label("TotalCount", card, {-200, -105}, {100, 36}, 26, "0");
    auto& next = ui.Label("LevelCount", card, {200, -105}, {100, 36}, 26, "0");
    auto& close = ui.Button("CloseStarPanelBttn", card, {0, -170}, {260, 66}, Green, "Continue", "Continue");
    root.SetActive(false);

    stars.starPanel = root;
    // In StarController these two names mean the Victory and Defeat headers, not the WinLosePanel
    // objects passed to this function.
    stars.winPanel = win.gameObject();
    stars.losePanel = lose.gameObject();
    stars.moneyPanel = *offer.moneyPanel;
    stars.closeStarPanelBttn = close;
    stars.count = countText;
    stars.totalCountText = total;
    stars.levelCountText = next;
    stars.bar = fill;
    stars.rankImg = medal;
    // There is one star panel for both outcomes, so each result panel gets the same root, survival
    // text and header pair, with the Win header first.
    for (auto* p : {&winPanel, &losePanel}) {
        p->survivalTimeText = survived;
        p->starPanel = root;
        p->headers = {win.gameObject(), lose.gameObject()};
    }
    // Added last, so that it draws over the card's other widgets.
    BuildRankConfetti(ui.scene, card);
}

}  // namespace

void BuildArenaResults(sf::Scene& scene, GameManager& manager, sf::Transform* confettiAt) {
    auto* graphics = scene.engine().Get<sf::Graphics>();
    if (!graphics) return;  // nothing to draw into (bare engine in tests)
    Ui ui{scene, CircleSprite(graphics->Sprites())};
    auto& canvasObj = scene.CreateObject("ResultsCanvas");
    canvasObj.AddComponent<sf::Canvas>().sortingOrder = ResultsSortingOrder;
    auto& canvas = canvasObj.transform();

    // Built first so that they draw under the offer and the star panel.
    auto& holder = ui.Stretch("ResultPanels", canvas);
    // The offer has to exist before the result panels, which dereference its pointers. The holder
    // made just before keeps its earlier place on the canvas, so the panels still draw beneath the
    // offer although they are filled in later.
    Offer offer = BuildOffer(ui, canvas);
    auto& win = BuildResultPanel(ui, holder.transform(), GameState::Win, offer);
    auto& lose = BuildResultPanel(ui, holder.transform(), GameState::Lose, offer);
    win.psConfetti = BuildConfetti(scene, confettiAt);
    manager.AddPanel(GameState::Win, win);
    manager.AddPanel(GameState::Lose, lose);

    // The controller has its own object outside the canvas, so it stays active while the star
    // panel it controls is switched off.
    auto& stars = scene.CreateObject("StarController").AddComponent<StarController>();
    BuildStarPanel(ui, canvas, stars, win, lose, offer);
    if (AutoplaySwitch::On(scene.engine())) {
        auto& autoplay = scene.CreateObject("ResultsAutoplay").AddComponent<ResultsAutoplay>();
        autoplay.manager = manager;
        autoplay.stars = stars;
        autoplay.panels = {win, lose};
    }
}

}  // namespace skyfang
