/*
 * Drives the dragon steered by the joystick. OnStart builds the model, places the dragon and reads
 * the win count; from then on each physics step sets the velocity and each frame sets the heading,
 * both from the same joystick axes. Points pass through AddScore, which lets the base class count
 * them first and then refreshes the pop-ups and the level display. Timed routines hide the pop-ups
 * and end the vibration cooldown.
 */
#include "game/arena/bots/Player.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Haptics.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/WorldText.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/ArenaDevice.hpp"
#include "game/arena/ArenaSave.hpp"
#include "game/arena/BotController.hpp"
#include "game/arena/GameManager.hpp"
#include "game/arena/bots/LevelManager.hpp"
#include "game/config/SkinsTable.hpp"

namespace skyfang {

void Player::Initialization() {
    Bot::Initialization();
    if (ArenaDevice::IsLowMemory(engine())) cooldwnVibration = cooldwnVibrationOnLowSystemMemory;
    variableJoystick = Arena().joystick;
    rb = GetComponent<sf::Rigidbody>();
    // Being eaten loses the match; the handler goes with this dragon's event.
    if (auto* gm = gameManager.Get()) onDie.Add(gm, &GameManager::LoseState);
}

// The skin comes before the icon, since CreateNewSkin sets the object name that the icon lookup
// reads.
void Player::OnStart() {
    CreateNewSkin();
    SetIcon();
    arenaWins = ArenaSave::ArenaWins(engine());
}

// Swaps the model under the animator's object (or under this object without an animator), then
// moves the dragon to a random spawn point and empties the progress bar.
void Player::CreateNewSkin() {
    const auto& skins = engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    sf::Animator* anim = animator.Get();
    sf::Transform* holder = anim ? &anim->transform() : &transform();
    if (holder->ChildCount() > 0) engine().Destroy(holder->GetChild(0)->gameObject());
    if (!skins.Skins.empty()) {
        // A showcase index past the model list wraps round, as in the hangar.
        int index = ArenaSave::CurrentSkin(engine());
        // With 5 skins, index 7 gives row 2; a negative index counts as 0.
        size_t row = static_cast<size_t>(std::max(index, 0)) % skins.Skins.size();
        skin = skins.Skins[row];
        if (sf::GameObject* copy = engine().Instantiate(skin, holder)) {
            copy->transform().localPosition = {};
            if (auto* own = copy->GetComponentInChildren<sf::Animator>(true); own && anim) {
                // The old animator goes only when the copy brings its own; otherwise it stays in
                // use.
                engine().Destroy(*anim);
                animator = own;
            }
            copy->name = skin;
            // The icon lookup reads the animator object's name.
            if (animator && &animator->gameObject() != copy) animator->gameObject().name = skin;
        }
        NewColorZone(skin);
    }
    if (auto* population = Arena().bots.Get()) {
        std::vector<sf::GameObject*> points;
        for (auto& p : population->spawnPointsPlayer)
            if (p) points.push_back(p.Get());
        // Without a live spawn point the dragon stays where it is.
        if (!points.empty()) {
            int pick = engine().random().Range(0, static_cast<int>(points.size()));
            transform().SetPosition(points[static_cast<size_t>(pick)]->transform().Position());
        }
    }
    levelFill = 0;
    if (auto* bar = levelSlider.Get()) bar->fillAmount = 0;
}

// The first listed texture whose name occurs in the model's name decides, so list order matters.
// If its sprite is not found, the colour stays as it was and the search still ends.
void Player::NewColorZone(const std::string& dragonModel) {
    const auto& skins = engine().resources().Load<SkinsTable>(SkinsTable::Resource);
    auto* graphics = engine().Get<sf::Graphics>();
    if (!graphics) return;
    for (const auto& texture : skins.DragonTextures) {
        if (texture.empty() || dragonModel.find(texture) == std::string::npos) continue;
        if (const sf::Sprite* sprite = graphics->Sprites().Find(texture)) color = sprite->Pixel(0, 0);
        return;
    }
}

sf::Vec2 Player::JoystickAxes() const {
    const sf::Joystick* stick = variableJoystick.Get();
    return stick ? sf::Vec2{stick->Horizontal(), stick->Vertical()} : sf::Vec2{};
}

void Player::Move() {
    if (!variableJoystick) return;
    Bot::Move();
    // A refreshTime of 0 stops the horizontal movement.
    sf::Vec2 axes = JoystickAxes() * static_cast<float>(refreshTime);
    float s = 0;
    // Levels past the table use its last entry: with 3 speeds, level 5 reads speed[2]. An empty
    // table gives 0.
    if (!speed.empty()) s = speed[std::min(static_cast<size_t>(std::max(level, 0)), speed.size() - 1)];
    if (speedUp) s *= SpeedBoost;
    if (auto* body = rb.Get()) {
        // The body's vertical velocity is kept, so steering does not cancel a fall. Velocity is
        // per second; only the Translate fallback needs the time step.
        body->SetVelocity({axes.x * s, body->Velocity().y, axes.y * s});
    } else {
        transform().Translate(sf::Vec3{axes.x, 0, axes.y} * (s * engine().time().fixedDeltaTime));
    }
}

void Player::Rotate() {
    if (!variableJoystick) return;
    sf::Vec2 axes = JoystickAxes();
    bool moving = axes.x != 0 || axes.y != 0;
    // With x first, heading 0 is stick up and (1, 0) gives 90 degrees. A centred stick keeps the
    // last heading.
    float heading = moving ? std::atan2(axes.x, axes.y) * 57.29578f : angleOffset;
    transform().SetRotation(sf::Quat::Yaw(heading));
    // Brings the angle into 0 to 360: -90 becomes 270.
    angleOffset = std::fmod(std::fmod(heading, 360.0f) + 360.0f, 360.0f);
    if (auto* anim = animator.Get()) anim->SetFloat("Move", moving ? 1.0f : 0.0f);
}

int Player::PopupMultiplier() const {
    const LevelManager* table = levelManager.Get();
    if (!table || arenaWins < 0 || arenaWins >= static_cast<int>(table->Multiplayer.size())) return 1;
    // Rounds up, so 1.5 shows as 2.
    return static_cast<int>(std::ceil(table->Multiplayer[static_cast<size_t>(arenaWins)]));
}

void Player::ShowPopup(sf::WorldText* text, int value) {
    text->gameObject().SetActive(true);
    text->text = fmt::format("+ {}", value);
}

void Player::AddScore(int addScore, bool isBot) {
    Bot::AddScore(addScore, isBot);
    // Only the pop-up uses this product: 10 points with multiplier 2 and coeffScore 1 show "+ 20".
    int shown = addScore * PopupMultiplier() * coeffScore;
    if (isBot) {
        if (auto* t = botScoreText.Get()) {
            ShowPopup(t, shown);
            StartRoutine(DisableBotScoreText());
        }
    } else if (auto* kill = botScoreText.Get(); kill && !kill->gameObject().ActiveSelf()) {
        // While a dragon-kill pop-up is up, object pop-ups stay hidden.
        if (auto* t = scoreText.Get()) {
            ShowPopup(t, shown);
            StartRoutine(DisableScoreText());
        }
    }
    // Last, so that it shows the level and score the base call left.
    SetLevelUi();
}

void Player::SetLevelUi() {
    levelLabel = fmt::format("{}", level + 1);
    const LevelManager* table = levelManager.Get();
    int need = table ? table->MaxScoreOf(level) : 0;
    // 30 of 120 points fill 0.25; a level without a MaxScore, or no table, shows a full bar.
    levelFill = need > 0 ? static_cast<float>(score) / static_cast<float>(need) : 1.0f;
    if (auto* label = levelTxt.Get()) label->text = levelLabel;
    if (auto* bar = levelSlider.Get()) bar->fillAmount = levelFill;
}

sf::Routine Player::DisableScoreText() {
    co_await sf::Wait(0.5f);
    // The handle is read again after the wait, as the label may have been destroyed meanwhile.
    if (auto* t = scoreText.Get()) t->gameObject().SetActive(false);
}

sf::Routine Player::DisableBotScoreText() {
    co_await sf::Wait(1.5f);
    if (auto* t = botScoreText.Get()) t->gameObject().SetActive(false);
}

void Player::SetEatAnimation() {
    // The switch is read at each bite: a change in the paused card applies at once.
    if (level >= levelVibration && ArenaSave::Haptic(engine()) && !isCooldwnVibration) SetVibration();
    Bot::SetEatAnimation();
}

void Player::SetVibration() {
    isCooldwnVibration = true;
    StartRoutine(SetColldwnFalse());
    // Counts the request even when the engine has no haptics.
    ++vibrations;
    if (auto* haptics = engine().Get<sf::Haptics>()) haptics->Vibrate();
}

sf::Routine Player::SetColldwnFalse() {
    co_await sf::Wait(cooldwnVibration);
    isCooldwnVibration = false;
}

}  // namespace skyfang
