#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/PlayerEnums.h"

class BreakProcess;

namespace engine {
class CanvasGroup;
}

/// A word of advice on a canvas in the course, which fades away for good once it has been taken: while the
/// character holds `weapon`, or once `broken` has been broken. Either may be left out.
class Hint final : public engine::Behaviour {
public:
    WeaponType weapon = WeaponType::None;
    engine::Ref<BreakProcess> broken;

    static void Describe(engine::Fields<Hint>& fields);

private:
    void OnWake() override;
    void OnFrame() override;

    bool IsTaken() const;

    engine::Ref<engine::CanvasGroup> group; ///< Added when the object has none.
    bool isFading = false;
};
