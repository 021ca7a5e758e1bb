#pragma once

#include "engine/scene/Behaviour.h"

/// One switch for a list of objects.
class GenerateNavMesh final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<GenerateNavMesh>& fields);
    void ActiveTarget(bool isactive);

private:
    std::vector<engine::Ref<engine::SceneObject>> _targets;
};
