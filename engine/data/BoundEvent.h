#pragma once

#include "engine/data/Codec.h"
#include "engine/scene/Callback.h"

namespace engine {

/// An event that data can bind to components' operations, and that code can add callbacks to:
///
///     onClick: ReviveUi.Revive                  # the nearest such component, here or above
///     onPress: {call: BtnShoot.ShootBossSixGun, target: GunButton, with: true}
///     onClick: [RatingPanel.FourStar, ...]      # several, in order
class BoundEvent {
public:
    void Add(const Entity& owner, std::function<void()> work) { callbacks.Add(owner, std::move(work)); }
    void Remove(const Entity& owner) { callbacks.Remove(owner); }

    /// Runs what the data bound, then what the code added.
    void operator()();

private:
    friend struct Codec<BoundEvent>;

    struct Binding {
        Ref<Entity> target;
        std::function<void(void*)> call;
    };

    static Binding ReadBinding(const Node& node, const ReadContext& context);

    std::vector<Binding> bindings;
    Signal<> callbacks;
};

template <>
struct Codec<BoundEvent> {
    static void Read(const Node& node, BoundEvent& event, const ReadContext& context);
    static void Copy(const BoundEvent& from, BoundEvent& to, const CloneMap& clones);
};

} // namespace engine
