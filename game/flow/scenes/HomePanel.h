#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

/// A start button that enters the course.
class HomePanel final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HomePanel>& fields);

    void LoadSceneGamePlay();

    engine::Ref<engine::Button> StartButton;

private:
    void OnFirstFrame() override;
};
