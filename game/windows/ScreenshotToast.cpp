/*
 * Subscribes to the graphics service's screenshot event on creation and shows each result as a
 * localized toast, an empty path standing for a failed write.
 */
#include "game/windows/ScreenshotToast.hpp"

#include "engine/core/Engine.hpp"
#include "engine/i18n/Localization.hpp"
#include "engine/platform/Toast.hpp"
#include "engine/render/Graphics.hpp"

namespace skyfang {

void ScreenshotToast::OnCreate() {
    auto* graphics = engine().Get<sf::Graphics>();
    if (!graphics) return;
    saved = graphics->ScreenshotSaved.Subscribe([this](const std::filesystem::path& file) {
        auto* toast = engine().Get<sf::Toast>();
        if (!toast) return;
        auto* loc = engine().Get<sf::Localization>();
        const char* term = file.empty() ? "Screenshot failed" : "Screenshot saved";
        std::string text = loc ? loc->GetTerm(term) : "";
        // Covers a missing localization service as well as a term without text. The failure
        // wording has no {0}, so the empty path leaves no gap in it.
        if (text.empty()) text = file.empty() ? "The screenshot could not be saved" : "Screenshot saved: {0}";
        toast->Show(sf::FormatTerm(text, {file.string()}));
    });
}

}  // namespace skyfang
