/*
 * Shows queued notices one after another. Show appends to the queue, Update removes the front when
 * its time is up, and Draw paints the front with a fade taken from the same clock. That clock
 * belongs to the front notice alone, so it restarts whenever another takes its place.
 */
#include "engine/platform/Toast.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/render/DrawList.hpp"

namespace sf {

Toast::Toast(Engine& e) : engine(e), attachment(e, *this) {
    attachment.Attach();
    engine.services().Add<Toast>(this);
}

Toast::~Toast() { engine.services().Remove<Toast>(this); }

void Toast::Show(const std::string& text) {
    Log::Info("toast: {}", text);
    // The queue includes the notice on screen, so it may hold six: one shown and five waiting. A
    // seventh is dropped.
    if (shown.size() > MaxQueued) {
        Log::Debug("toast: {} notices waiting, this one is not shown", MaxQueued);
        return;
    }
    // A notice that joins behind another must not restart the visible one's time.
    if (shown.empty()) elapsed = 0;
    shown.push_back(text);
}

void Toast::Update(Engine& e, float) {
    if (shown.empty()) return;
    elapsed += e.time().unscaledDeltaTime;
    if (elapsed >= LongDuration) {
        shown.pop_front();
        // Any overshoot is dropped, so the next notice gets its full time.
        elapsed = 0;
    }
}

// Opacity is 0.5 at 0.075 s, full from 0.15 s, and 0.5 again with 0.15 s left.
void Toast::Draw(DrawList& list, Vec2 screen) {
    if (shown.empty()) return;
    // Fade in and out like the system's notice.
    const float alpha = std::clamp(std::min(elapsed / 0.15f, (LongDuration - elapsed) / 0.3f), 0.0f, 1.0f);
    TextStyle style;
    style.size = std::clamp(screen.y * 0.035f, 16.0f, 40.0f);
    style.color = Color::White().WithAlpha(alpha);
    style.wrap = true;
    const float maxWidth = screen.x * 0.8f;
    // A rough width by byte count, used only when there is no Graphics to measure the text.
    Vec2 size{std::min(maxWidth, style.size * 0.6f * static_cast<float>(shown.front().size())), style.size * 1.3f};
    if (Graphics* g = attachment.Current()) size = g->MeasureText(shown.front(), style, maxWidth);
    const float padX = style.size * 0.9f, padY = style.size * 0.45f;
    Rect box{(screen.x - size.x) / 2 - padX, screen.y * 0.84f - size.y / 2 - padY, size.x + 2 * padX, size.y + 2 * padY};
    // Opaque: the corner circles overlap the quads, which would show through translucency.
    const Color back = Color::Rgba8(48, 48, 48).WithAlpha(alpha);
    const float r = std::min(box.h / 2, padX);
    list.Quad({box.x + r, box.y, box.w - 2 * r, box.h}, back);
    list.Quad({box.x, box.y + r, r, box.h - 2 * r}, back);
    list.Quad({box.x + box.w - r, box.y + r, r, box.h - 2 * r}, back);
    for (Vec2 c : {Vec2{box.x + r, box.y + r}, Vec2{box.x + box.w - r, box.y + r}, Vec2{box.x + r, box.y + box.h - r},
                   Vec2{box.x + box.w - r, box.y + box.h - r}})
        list.Circle(c, r, back, 16);
    list.Text({box.x + padX, box.y + padY, size.x, size.y}, shown.front(), style);
}

}  // namespace sf
