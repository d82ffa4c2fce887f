/*
 * Builds the arena's screen interface in code and hands its texts, images and buttons to the
 * objects that update them during a match. BuildArenaUi creates the canvas and then adds the
 * layers from back to front: joystick, state panels, HUD, end panels. The builders set only the
 * starting look and fill in fields of TimerManager, Player, LeaderboardView and the panels, while
 * GameManager receives one panel per game state. Images and labels made through the Ui helper
 * ignore touches unless a builder turns them on, which lets a finger on a plain panel still reach
 * the joystick.
 */
#include "game/scenes/ArenaUi.hpp"

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localize.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/GamePanel.hpp"
#include "game/arena/Leaderboard.hpp"
#include "game/arena/LeaderboardView.hpp"
#include "game/replay/ReplaySession.hpp"
#include "game/replay/ReplayWatch.hpp"
#include "game/arena/StartPanel.hpp"
#include "game/arena/TimerManager.hpp"
#include "game/arena/bots/Player.hpp"
#include "game/scenes/ArenaSprites.hpp"

namespace skyfang {

namespace {

// Partly transparent (190 of 255), so the arena stays visible behind the boxes.
const sf::Color Panel = sf::Color::Rgba8(20, 28, 48, 190);
const sf::Color Ink = sf::Color::Rgba8(20, 20, 30);

// Creation helpers around one scene. It holds only a reference, so it must not outlive the scene;
// BuildArenaUi keeps it on the stack for the length of its call.
struct Ui {
    sf::Scene& scene;

    // The anchor is a fraction of the parent and pos an offset from that point, with y upwards:
    // {0.5, 1} with y = -38 lies 38 below the middle of the top edge.
    sf::GameObject& Node(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size) {
        return sf::CreateAnchoredRect(parent, name, anchor, pos, size).gameObject();
    }
    sf::Image& Box(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                   sf::Color c) {
        auto& img = Node(name, parent, anchor, pos, size).AddComponent<sf::Image>();
        img.color = c;
        // Without this, each decorative box would swallow touches meant for the stick. Code that
        // wants a button sets it back to true.
        img.raycastTarget = false;
        return img;
    }
    // White text with a dark outline stays readable on light and dark ground. Wrapping is off, so
    // a long text runs on in one line instead of breaking.
    sf::Text& Label(const std::string& name, sf::Transform& parent, sf::Vec2 anchor, sf::Vec2 pos, sf::Vec2 size,
                    float fontSize, sf::TextAlign align = sf::TextAlign::MiddleCenter) {
        auto& t = Node(name, parent, anchor, pos, size).AddComponent<sf::Text>();
        t.fontSize = fontSize;
        t.alignment = align;
        t.wrap = false;
        t.color = sf::Color::White();
        t.outlineColor = Ink;
        t.raycastTarget = false;
        return t;
    }
    // Makes an invisible node as large as its parent. It has no image, so it groups its children
    // without taking touches itself.
    sf::GameObject& Stretch(const std::string& name, sf::Transform& parent) {
        auto& o = scene.CreateObject(name, &parent);
        o.AddComponent<sf::RectTransform>().Stretch();
        return o;
    }
};

// The player's level (from 1) and the progress within it, under the clock.
void BuildLevelBar(Ui& ui, sf::Transform& hud, Player& player) {
    ui.Box("LevelBarBack", hud, {0.5f, 1}, {14, -90}, {220, 22}, Panel);
    // The fill is 8 smaller than its back in both directions, which leaves a rim of 4 all round.
    auto& fill = ui.Box("LevelBar", hud, {0.5f, 1}, {14, -90}, {212, 14}, sf::Color::Rgba8(255, 193, 7));
    // Progress is shown through fillAmount from 0 to 1, so the bar's rectangle keeps its size
    // while it fills.
    fill.type = sf::Image::Type::Filled;
    fill.fillMethod = sf::Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    // The bar's left end is at 14 - 110 = -96 and the badge reaches from -130 to -90, so the badge
    // overlaps the bar by 6 and hides its end.
    auto& badge = ui.Box("LevelBadge", hud, {0.5f, 1}, {-110, -90}, {40, 40}, sf::Color::Rgba8(67, 160, 71));
    badge.sprite = CircleSprite(ui.scene.engine().Get<sf::Graphics>()->Sprites());
    auto& label = ui.Label("LevelText", hud, {0.5f, 1}, {-110, -90}, {40, 40}, 24);
    label.bold = true;
    label.text = "1";
    player.levelSlider = fill;
    player.levelTxt = label;
}

// Builds the clock, the level bar and the live ranking. A null player is allowed and leaves out
// only the level bar; the hidden own row is created either way.
void BuildHud(Ui& ui, sf::Transform& canvas, TimerManager& clock, Leaderboard& board, LeaderboardView& view,
              Player* player) {
    auto& hud = ui.Stretch("Hud", canvas).transform();
    ui.Box("TimerBack", hud, {0.5f, 1}, {0, -38}, {170, 56}, Panel);
    auto& timer = ui.Label("TimerText", hud, {0.5f, 1}, {0, -38}, {170, 56}, 40);
    timer.bold = true;
    clock.timerText = timer;
    if (player) BuildLevelBar(ui, hud, *player);

    const float rowH = 32;
    // The number of rows is fixed here, so board.rowCount must have its final value before the
    // interface is built.
    const int rows = board.rowCount;
    // The height has room for one row more than are listed. With 3 rows it is 32 * 4 + 8 = 136 and
    // the centre lies at -22 - 64 = -86, which puts the top edge 18 below the screen's top.
    auto& list = ui.Box("LiveBoard", hud, {0, 1}, {160, -22 - rowH * (rows + 1) / 2}, {300, rowH * (rows + 1) + 8}, Panel);
    auto& lt = list.transform();
    for (int i = 0; i < rows; ++i) {
        // Offset from the list's middle, going down by one row height each time: with 3 rows the
        // values are 44, 12 and -20.
        const float y = rowH * (rows + 1) / 2 - rowH * (static_cast<float>(i) + 0.5f) - 4;
        ui.Label(fmt::format("Place{}", i + 1), lt, {0, 0.5f}, {22, y}, {30, rowH}, 20).text = fmt::format("{}", i + 1);
        // membersText and scoreText grow together, so index i means the same place in both.
        view.membersText.emplace_back(ui.Label(fmt::format("Name{}", i + 1), lt, {0, 0.5f}, {140, y}, {190, rowH}, 21,
                                               sf::TextAlign::MiddleLeft));
        view.scoreText.emplace_back(ui.Label(fmt::format("Score{}", i + 1), lt, {1, 0.5f}, {-46, y}, {80, rowH}, 21,
                                             sf::TextAlign::MiddleRight));
    }
    // The player's own row, under the others, only while the player is not in the top three.
    auto& own = ui.Box("CellOfPlayer", lt, {0.5f, 0}, {0, -rowH / 2 - 4}, {300, rowH}, sf::Color::Rgba8(46, 125, 50, 220));
    auto& ot = own.transform();
    view.playerText = ui.Label("PlayerText", ot, {0, 0.5f}, {140, 0}, {190, rowH}, 21, sf::TextAlign::MiddleLeft);
    view.playerScoreText = ui.Label("PlayerScoreText", ot, {1, 0.5f}, {-46, 0}, {80, rowH}, 21, sf::TextAlign::MiddleRight);
    view.cellOfPlayer = own.gameObject();
    own.gameObject().SetActive(false);
}

// The stick covers the whole screen under every other element, so a finger anywhere
// that is not on a button steers (the first touch also starts the match).
void BuildJoystick(Ui& ui, sf::Transform& canvas) {
    auto& area = ui.Stretch("Joystick", canvas);
    // Added directly and not through Box, which would turn touches off; the clear colour keeps the
    // area invisible while it catches the finger.
    auto& hit = area.AddComponent<sf::Image>();
    hit.color = sf::Color::Clear();
    auto& stick = area.AddComponent<sf::Joystick>();
    // The ring and its knob ignore touches, so a finger on them still goes to the full-screen area
    // that owns the stick.
    auto& ring = ui.Box("Background", area.transform(), {0.5f, 0}, {0, 150}, {180, 180}, sf::Color(1, 1, 1, 0.18f));
    auto& knob = ui.Box("Handle", ring.transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}, sf::Color(1, 1, 1, 0.45f));
    const sf::Sprite* disc = CircleSprite(ui.scene.engine().Get<sf::Graphics>()->Sprites());
    ring.sprite = disc;
    knob.sprite = disc;
    stick.background = *ring.gameObject().GetComponent<sf::RectTransform>();
    stick.handle = *knob.gameObject().GetComponent<sf::RectTransform>();
}

// Each state gets an outer object with the panel component and an inner content object listed in
// panels. Only the content is switched on and off, so the component's own object stays active
// while its content is hidden.
void BuildStatePanels(Ui& ui, sf::Transform& canvas, GameManager& manager) {
    auto& graphics = *ui.scene.engine().Get<sf::Graphics>();
    auto& startObj = ui.Stretch("StartPanel", canvas);
    auto& start = startObj.AddComponent<StartPanel>();
    auto& startContent = ui.Stretch("StartPanelContent", startObj.transform());
    // Beside the panel's content, not in it: the switch to Tutorial at 3.5 s hides the
    // content, and the last step ("GO!") still has half a second to fade in and show.
    auto& image = ui.Box("Countdown", startObj.transform(), {0.5f, 0.5f}, {0, 40}, {360, 140}, sf::Color::Clear());
    image.preserveAspect = true;
    // The image starts with a clear colour, so nothing shows in the middle of the screen before
    // the countdown begins.
    start.mainImage = image;
    start.numberIcons = CountdownSprites(graphics.Sprites());
    start.panels.push_back(startContent);

    auto& tutObj = ui.Stretch("TutorialPanel", canvas);
    auto& tutorial = tutObj.AddComponent<TutorialPanel>();
    auto& tutContent = ui.Stretch("TutorialPanelContent", tutObj.transform());
    ui.Box("HintBack", tutContent.transform(), {0.5f, 0}, {0, 120}, {520, 64}, Panel);
    auto& hint = ui.Label("Hint", tutContent.transform(), {0.5f, 0}, {0, 120}, {520, 64}, 30);
    hint.text = "Hold and drag to fly";
    hint.gameObject().AddComponent<sf::Localize>().SetTerm("Arena hint");
    tutorial.panels.push_back(tutContent);

    auto& gameObj = ui.Stretch("GamePanel", canvas);
    auto& game = gameObj.AddComponent<GamePanel>();
    auto& gameContent = ui.Stretch("GamePanelContent", gameObj.transform());
    game.panels.push_back(gameContent);

    // The list holds pointers, so the loop hides the real objects. All three contents start
    // hidden, and a panel's content appears only once it is switched on.
    for (auto* content : {&startContent, &tutContent, &gameContent}) content->SetActive(false);
    manager.AddPanel(GameState::Start, start);
    manager.AddPanel(GameState::Tutorial, tutorial);
    manager.AddPanel(GameState::Game, game);
}

// Left of Continue, the same height: plays the match again in a window of its own.
void BuildWatchReplay(Ui& ui, sf::Transform& board) {
    // Continue is 260 wide around 0, so its left edge is at -130; this box covers -430 to -150,
    // which leaves a gap of 20. Changing either width means moving this one.
    auto& box = ui.Box("WatchReplayBttn", board, {0.5f, 0}, {-290, 108}, {280, 60}, sf::Color::Rgba8(41, 98, 255));
    box.raycastTarget = true;
    auto& watch = box.gameObject().AddComponent<ReplayWatch>();
    watch.button = box.gameObject().AddComponent<sf::Button>();
    auto& label = ui.Label("WatchReplayText", box.transform(), {0.5f, 0.5f}, {0, 0}, {280, 60}, 28);
    label.text = "Watch replay";
    label.gameObject().AddComponent<sf::Localize>().SetTerm("Watch replay");
    watch.label = label;
    // Comes last, after the button and the label have been set on the component.
    watch.Wire(ui.scene.engine().services().Get<ReplaySession>());
}

void BuildEndPanels(Ui& ui, sf::Transform& canvas, LeaderboardView& view) {
    auto& graphics = *ui.scene.engine().Get<sf::Graphics>();
    auto& finish = ui.Stretch("FinishPanel", canvas);
    ui.Box("FinishBack", finish.transform(), {0.5f, 0.5f}, {0, 80}, {760, 110}, Panel);
    auto& text = ui.Label("FinishText", finish.transform(), {0.5f, 0.5f}, {0, 80}, {740, 100}, 48);
    text.bold = true;
    text.color = sf::Color::Rgba8(255, 214, 64);
    // No term is set here, unlike on the other localized labels, since this text has no fixed
    // wording at build time.
    text.gameObject().AddComponent<sf::Localize>();
    view.finishPanel = finish;
    view.finishText = text;
    finish.SetActive(false);

    auto& board = ui.Stretch("LeaderboardPanel", canvas);
    // Darkens the whole screen behind the results. Like the joystick's area it is added without
    // Box, so touches are not switched off and do not reach the stick below.
    auto& dim = board.AddComponent<sf::Image>();
    dim.color = sf::Color(0, 0, 0, 0.55f);
    auto& bt = board.transform();
    auto& cells = ui.Node("Cells", bt, {0.5f, 1}, {0, -40}, {560, 560});
    // With the pivot at the top, the column hangs down from 40 below the screen's edge. With a
    // centred pivot its upper half, 280 high, would stick out above the screen.
    cells.GetComponent<sf::RectTransform>()->pivot = {0.5f, 1};
    // The column is empty at this point; the layout group stacks the rows once they are added,
    // with 3 between them.
    auto& layout = cells.AddComponent<sf::VerticalLayoutGroup>();
    layout.spacing = 3;
    layout.childAlignment = sf::TextAlign::UpperCenter;
    view.cellParent = cells;
    // Above the bottom banner the ad service may show.
    auto& button = ui.Box("ContinueBttn", bt, {0.5f, 0}, {0, 108}, {260, 60}, sf::Color::Rgba8(67, 160, 71));
    // Box turned touches off, and the button needs them. The label on top keeps them off, so a tap
    // on the word reaches the button.
    button.raycastTarget = true;
    view.continueBttn = button.gameObject().AddComponent<sf::Button>();
    auto& label = ui.Label("ContinueText", button.transform(), {0.5f, 0.5f}, {0, 0}, {260, 60}, 30);
    label.text = "Continue";
    label.gameObject().AddComponent<sf::Localize>().SetTerm("Continue");
    BuildWatchReplay(ui, bt);
    view.leaderboardPanel = board;
    view.rankSprites = MedalSprites(graphics.Sprites());
    board.SetActive(false);
}

}  // namespace

// Entry point, called once per scene. The order of the builder calls is the stacking order: the
// joystick must come first to lie under everything, and the end panels last to cover the HUD.
void BuildArenaUi(sf::Scene& scene, GameManager& manager, TimerManager& clock, Leaderboard& board, Player* player) {
    if (!scene.engine().Get<sf::Graphics>()) return;  // nothing to draw into (bare engine in tests)
    // The row templates have to exist before the view creates its first result row.
    LeaderboardView::RegisterRowTemplates(scene.engine());
    Ui ui{scene};
    auto& canvasObj = scene.CreateObject("ArenaCanvas");
    canvasObj.AddComponent<sf::Canvas>();
    auto& canvas = canvasObj.transform();
    auto& view = canvasObj.AddComponent<LeaderboardView>();
    view.board = board;
    BuildJoystick(ui, canvas);
    BuildStatePanels(ui, canvas, manager);
    BuildHud(ui, canvas, clock, board, view, player);
    BuildEndPanels(ui, canvas, view);
}

}  // namespace skyfang
