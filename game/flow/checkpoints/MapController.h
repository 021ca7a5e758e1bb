#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

struct CheckPointCompleteEvent;

/// A zone, and the checkpoints at which it is active: from `start_point` up to, but without, `end_point`.
struct MapInfo {
    static void Describe(engine::Fields<MapInfo>& fields);

    int start_point = 0;
    int end_point = 0;
    engine::Ref<engine::SceneObject> zone;
};

/// Keeps only the zones around the character's progress active.
class MapController final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<MapController>& fields);

    void OnMap(const CheckPointCompleteEvent& e);
    void LoadMap(int checkPoint);

    std::vector<MapInfo> zones;

private:
    void OnFirstFrame() override;
    void OnDisabled() override;
};
