#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

#include <vector>

/// Asks for stars, once: the second time that the course starts.
class RatingPanel final : public BaseUI {
public:
    static void Describe(engine::Fields<RatingPanel>& fields);

    /// Lights the first `star` stars.
    void SetStart(int star);
    void FourStar();
    void FiveStart();

    int count = 0; ///< How often the course has started.
    std::vector<engine::Ref<engine::SceneObject>> stars;

private:
    void OnFirstFrame() override;
    engine::Routine CountStart();
};
