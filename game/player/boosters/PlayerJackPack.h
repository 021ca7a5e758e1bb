#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Behaviour.h"

class Player;

/// Lights the jetpack's flame while the character flies.
class PlayerJackPack final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerJackPack>& fields);

    void OnButtonDown();
    void OnButtonUp();

    engine::Ref<Player> player;
    engine::Ref<engine::SceneObject> eff;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The HUD's fly button. The finger that holds it also drags the camera.
class btnJetPack final : public engine::Behaviour, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
};
