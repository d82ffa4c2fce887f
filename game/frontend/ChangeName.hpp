#pragma once
// The name window: an input holding the player's name (the preference "Name", or the
// term "Player's default name" while it is empty), OK and close buttons. A name of 1 to
// 7 characters (code points, so Cyrillic and Chinese count as one each) can be
// confirmed; otherwise the cover over OK shows and OK refuses. Closing drops the
// unconfirmed edit, and each opening of the window fills the input again.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/save/PrefsClamps.hpp"

namespace sf { class Button; class InputField; }

namespace skyfang {

class ChangeName : public sf::Component {
public:
    static constexpr size_t limit = PrefsClamps::MaxNameLength;
    static constexpr const char* NameKey = PrefsClamps::NameKey;
    static constexpr const char* DefaultNameTerm = "Player's default name";

    std::vector<sf::Handle<sf::Button>> closeWindow;
    sf::Handle<sf::GameObject> window;
    sf::Handle<sf::Button> ok;
    sf::Handle<sf::GameObject> inactiveBttn;
    sf::Handle<sf::InputField> nameInputField;
    // Hides the window (set by the scene builder for the shared window service);
    // unset, the window object is deactivated.
    std::function<void()> hideWindow;

    static bool Acceptable(const std::string& name);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    // Stores the input as the name when acceptable and closes; false when refused.
    bool Confirm();
    void Close();
    void Check();

private:
    std::string StoredOrDefault() const;
    void Fill();
    bool wasOpen = false;
};

}  // namespace skyfang
