#pragma once
// A handle to a sequence made by Tweens::NewSequence(). Tweens added to it leave the
// top-level list and play on the sequence's timeline; the sequence owns them from
// then on. Kill() stops it without its completion callback.
//   auto seq = tweens.NewSequence();
//   seq.Append(DoScale(t, 1.2f, 0.2f)).AppendInterval(1).AppendCallback(next).OnComplete(done);
#include <functional>

#include "engine/tween/SequenceCore.hpp"
#include "engine/tween/Tween.hpp"

namespace sf {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core), sequence(core) {}

    Sequence& Append(const Tween& tween);
    // Starts with the item appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& SetLink(const Component& owner) {
        Tween::SetLink(owner);
        return *this;
    }
    Sequence& SetLink(const GameObject& owner) {
        Tween::SetLink(owner);
        return *this;
    }

private:
    std::weak_ptr<SequenceCore> sequence;
};

}  // namespace sf
