/*
 * Builds a timeline by giving each item a start time while end grows to cover the latest finish,
 * and plays it by seeking. Apply sorts when items were added, closes the old loop if the loop
 * index changed, then has AdvanceTo seek child tweens to their local time and fire callbacks once
 * per loop.
 */
#include "engine/tween/SequenceCore.hpp"

#include <algorithm>

namespace sf {

void SequenceCore::Add(Item item) {
    if (item.tween) item.tween->inSequence = true;
    end = std::max(end, item.at + (item.tween ? item.tween->TotalDuration() : 0.0));
    items.push_back(std::move(item));
    unsorted = true;
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    // Appending 0.5 s when end is 1 puts the tween at 1 and moves end to 1.5; joining 2 s then
    // also starts at 1 and moves end to 3.
    lastStart = end;
    Add({end, std::move(tween), nullptr});
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    Add({lastStart, std::move(tween), nullptr});
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    Add({std::max(0.0, at), std::move(tween), nullptr});
}

void SequenceCore::AppendInterval(double seconds) {
    if (seconds > 0) end += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> callback) { Add({end, nullptr, std::move(callback)}); }

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    Add({std::max(0.0, at), nullptr, std::move(callback)});
}

void SequenceCore::Sort() {
    // Stability keeps items with equal times in the order they were added.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    unsorted = false;
}

void SequenceCore::Begin() { Sort(); }

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    for (auto& item : items) {
        item.fired = false;
        if (item.tween) item.tween->Rewind();
    }
    currentLoop = 0;
}

void SequenceCore::Apply(double within, int loopIndex) {
    if (unsorted) Sort();
    if (loopIndex != currentLoop) {
        // Finish the loop that ended within this frame, then start the next from scratch.
        AdvanceTo(end, true);
        if (Finished()) return;
        for (auto& item : items) {
            item.fired = false;
            if (item.tween) item.tween->Rewind();
        }
        currentLoop = loopIndex;
    }
    AdvanceTo(within, within >= end);
}

void SequenceCore::AdvanceTo(double t, bool toEnd) {
    // Index loop: a callback may add items (they are sorted on the next Apply).
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (!toEnd && t < item.at) break;
        if (item.tween) {
            // The copy keeps the child alive while Goto runs, since a callback inside it may grow
            // items and leave the item reference dangling.
            auto tween = item.tween;
            tween->Goto(toEnd ? tween->TotalDuration() : t - item.at);
        } else if (!item.fired) {
            item.fired = true;
            if (item.callback) item.callback();
        }
        if (Finished()) return;
    }
}

}  // namespace sf
