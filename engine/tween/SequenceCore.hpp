#pragma once
// A timeline of tweens, intervals and callbacks. Items are placed when added
// (Append at the end, Join with the start of the last appended item, Insert at a
// time) and run as the sequence's time passes them, in time order.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.hpp"

namespace sf {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    double Duration() const override { return end; }
    void Rewind() override;

protected:
    void Begin() override;
    void Apply(double within, int loopIndex) override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(Item item);
    void AdvanceTo(double t, bool toEnd);
    void Sort();

    std::vector<Item> items;
    double end = 0;
    double lastStart = 0;
    int currentLoop = 0;
    bool unsorted = false;
};

}  // namespace sf
