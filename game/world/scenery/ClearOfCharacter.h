#pragma once

#include "engine/scene/Behaviour.h"

/// Shrinks its object away while the camera would see it over the character or right beside it, as a guide
/// arrow that the character has reached, and grows it back once the character has gone on.
class ClearOfCharacter final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ClearOfCharacter>& fields);

private:
    void OnWake() override;
    void OnFrame() override;

    bool IsInTheWay() const;

    engine::Vec3 fullSize{1};
    float share = 1; ///< Of the full size that is shown.
};
