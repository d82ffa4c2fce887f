#pragma once
// The rate-us prompt of the hangar. At each hangar start it offers itself (a queued
// window) when the player has not rated yet and PlayCount is 8, or 13, 18, 23 ...
// (firstPlayCountShowWindow, then every nextPlayCountShowWindow more). Star k lights
// stars 0..k; only the fifth star keeps the prompt open and enables the rate button,
// fewer stars close it at once with no report and without marking it done. Closing
// reports "rate_us" with "rate_result" = the stars chosen (0 with none). The rate
// button closes (reporting 5) and opens the store page of Settings/Store; the rating
// counts as done (RaitingIsDone) only once the browser really took the page.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"

namespace sf { class Button; }

namespace skyfang {

class ModalWindow;
struct RateUsData;

class RateUs : public sf::Component {
public:
    sf::Handle<ModalWindow> window;
    sf::Handle<sf::Button> setRaitingBttn;
    sf::Handle<sf::Button> closeWindowBttn;
    std::vector<sf::Handle<sf::Button>> starBttns;
    std::vector<sf::Handle<sf::GameObject>> starBttnsOn;
    int firstPlayCountShowWindow = 8;
    int nextPlayCountShowWindow = 5;
    std::string url;  // empty: the store page of Settings/Store

    // Whether the prompt is due at this PlayCount.
    bool IsDue(int playCount) const;
    int Count() const { return count; }
    // Waiting for the browser to say whether it took the page.
    bool PageOpening() const { return pageOpening; }

    void OpenWindow();
    void CheckStarsButton(int c);
    void CloseWindow();
    void SendPageGP();

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LightStars(int c);

    RateUsData* rateUsData = nullptr;
    int count = -1;
    bool pageOpening = false;
    std::vector<sf::Subscription> clicks;
};

}  // namespace skyfang
