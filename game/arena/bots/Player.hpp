#pragma once
// The player's dragon: the skin chosen in the hangar (CurrentSkin) with its colour,
// a random player spawn point, joystick movement per physics step (speed by level,
// times 1.5 while a speed booster runs) and heading per frame, score pop-ups (shown
// with the arena-win multiplier of LevelManager::Multiplayer; the score itself has no
// multiplier), the level label and progress bar, and a vibration on eating from
// levelVibration on (at most one per cooldwnVibration seconds). Being eaten loses the
// match. The scene holds exactly one Player.
#include <string>
#include <vector>

#include "game/arena/bots/Bot.hpp"

namespace sf {
class Rigidbody;
class Joystick;
class Text;
class Image;
class WorldText;
}

namespace skyfang {

class BotController;

class Player : public Bot {
public:
    // The speed booster's factor on the level's speed.
    static constexpr float SpeedBoost = 1.5f;
    std::vector<float> speed;                 // by level
    sf::Handle<sf::WorldText> scoreText;      // pop-up for points from objects
    sf::Handle<sf::WorldText> botScoreText;   // pop-up for points from eaten dragons
    sf::Handle<sf::Image> levelSlider;        // fill: progress within the level (optional)
    sf::Handle<sf::Text> levelTxt;            // the level number from 1 (optional)
    int levelVibration = 2;
    float cooldwnVibration = 0.5f;
    float cooldwnVibrationOnLowSystemMemory = 5;
    // Set while a speed booster runs.
    bool speedUp = false;
    // Raised when a bigger dragon decides to hunt the player (it turns toward it).
    sf::Event<> OnHunted;

    float AngleOffset() const { return angleOffset; }
    bool VibrationCoolingDown() const { return isCooldwnVibration; }
    int Vibrations() const { return vibrations; }
    // The pop-up multiplier by arena-win count (ceiling of Multiplayer[wins], else 1).
    int PopupMultiplier() const;
    const std::string& LevelLabel() const { return levelLabel; }
    float LevelFill() const { return levelFill; }

    void Initialization() override;
    void Move() override;
    void AddScore(int addScore, bool isBot) override;
    void SetEatAnimation() override;
    void CreateNewSkin();
    // The skin worn in this match (empty before CreateNewSkin or without skins).
    const std::string& Skin() const { return skin; }
    void NewColorZone(const std::string& dragonModel);
    void Rotate();
    void SetVibration();

    void OnStart() override;
    void PhysicsStep() override { Move(); }
    void Update() override { Rotate(); }

private:
    sf::Routine SetColldwnFalse();
    sf::Routine DisableScoreText();
    sf::Routine DisableBotScoreText();
    void ShowPopup(sf::WorldText* text, int value);
    void SetLevelUi();
    sf::Vec2 JoystickAxes() const;

    sf::Handle<sf::Rigidbody> rb;
    sf::Handle<sf::Joystick> variableJoystick;
    float angleOffset = 0;
    bool isCooldwnVibration = false;
    int vibrations = 0;
    int arenaWins = 0;
    std::string levelLabel = "1";
    float levelFill = 0;
    std::string skin;
};

}  // namespace skyfang
