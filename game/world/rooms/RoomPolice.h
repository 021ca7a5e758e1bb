#pragma once

#include "game/world/sensors/Sensor.h"

struct ReplayEvent;

/// Puts back everything below it, and takes the key and the box, when its checkpoint is replayed.
class RoomPolice final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RoomPolice>& fields);

private:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnReset(const ReplayEvent& e);

    int ID = 0;
    std::vector<engine::Ref<ISensor>> sensors; ///< Those that were active at the room's first frame.
};
