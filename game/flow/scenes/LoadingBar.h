#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Slider;
}

/// The loading screen: gives the outside services a while to answer, then enters the course.
class LoadingBar final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LoadingBar>& fields);

    engine::Ref<engine::Slider> slider;
    float timeToLoad = 10; ///< Sets the speed of the bar, and nothing else.
    float time_count = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    engine::Routine Load();
};
