#pragma once

#include "engine/scene/Behaviour.h"

class Bot_Cheif;
struct ReplayEvent;

/// The door that slides open when the chef dies.
class DoorActionBot final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DoorActionBot>& fields);

    /// Shuts at once and waits for the chef's death again.
    void Reset();
    void OpenDoor();

private:
    void OnFirstFrame() override;
    engine::Routine OpenWhenChefDies();

    engine::Ref<Bot_Cheif> _botCheif;
    engine::Ref<engine::SceneObject> cua; ///< The sliding leaf.
    engine::Vec3 pos_end{0};              ///< Its local position when open.
    engine::Vec3 pos_cua{0};              ///< And when closed.
    engine::RoutineHandle waiting;
};

/// The chef's room: cleared when he dies, and set up afresh when its checkpoint is replayed.
class Kitchen final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Kitchen>& fields);

private:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnReset(const ReplayEvent& e);
    engine::Routine ClearWhenChefDies();

    int ID = 0;
    std::vector<engine::Ref<engine::SceneObject>> allObj; ///< Hidden when the chef dies.
    engine::Ref<Bot_Cheif> botCheif;
    engine::Ref<DoorActionBot> doorActionBot;
    engine::RoutineHandle waiting;
};
