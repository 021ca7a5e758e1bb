#pragma once

#include "game/Packages.h"
#include "game/flow/config/GameConfig.h"
#include "game/flow/config/Pool.h"
#include "game/flow/managers/PlayerProfile.h"

#include <memory>

class CoinData;
struct StartGameEvent;

/// Lives for the whole run: holds the configuration and the profile, and reports advertising revenue.
class GameManager final : public Singleton<GameManager> {
public:
    static constexpr SingletonAttribute kSingleton{"GameManager", true};

    static void Describe(engine::Fields<GameManager>& fields);

    void OnRevenePaidEvent(const AdsRevPaidEvent& e);
    void OnStartGame(const StartGameEvent& /*e*/) {}

    /// Goes to the restart scene.
    void LoadSceneNow();

    engine::Ref<::GameConfig> GameConfig;
    engine::Ref<::Pool> Pool;
    engine::Ref<CoinData> coinData;
    std::unique_ptr<::PlayerProfile> PlayerProfile;

private:
    void Init() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override;
};

/// The game manager's profile.
PlayerProfile& Profile();
