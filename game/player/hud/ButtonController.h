#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

#include <vector>

class BtnBooster;
class BtnCountDown;
class BtnShoot;
class Player;
class UIHPBoss;

/// The HUD. It shows just the controls that fit the weapon in hand and the running boosters.
class ButtonController final : public BaseUI {
public:
    static void Describe(engine::Fields<ButtonController>& fields);

    void SetInfo() { Show(); }
    void Close() { Hide(); }

    /// Ends every booster.
    void Reset();

    void Jump();
    void Shop();
    void Setting();

    engine::Ref<BtnBooster> btShield() const { return btnBoosters.at(kShieldButton); }

    engine::Ref<UIHPBoss> UihpBoss;
    engine::Ref<BtnShoot> btnShootFruit;
    engine::Ref<BtnCountDown> btnShootRoket;
    engine::Ref<engine::SceneObject> btnJetPack;        ///< The fly button.
    engine::Ref<engine::SceneObject> btnBossterJetPack; ///< The booster buttons that a robot lacks.
    engine::Ref<engine::SceneObject> btnBazoka;         ///< The fruit bazooka's controls.
    engine::Ref<engine::SceneObject> btnBossBazoka;     ///< The robot's rocket button.
    engine::Ref<engine::SceneObject> btnBossSixGun;     ///< The robot's gun button.
    engine::Ref<engine::SceneObject> btJump;
    engine::Ref<engine::SceneObject> iconKey;
    engine::Ref<engine::SceneObject> iconWeapon;      ///< The spoon.
    engine::Ref<engine::SceneObject> center;          ///< The crosshair.
    std::vector<engine::Ref<BtnBooster>> btnBoosters; ///< The jetpack first, the shield second.
    engine::Ref<Player> _player;

private:
    static constexpr std::size_t kJetpackButton = 0;
    static constexpr std::size_t kShieldButton = 1;

    void OnFirstFrame() override;
    void OnFrame() override;
};
