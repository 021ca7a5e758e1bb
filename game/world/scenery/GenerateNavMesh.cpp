/*
 * Switches a configured list of objects on or off together; with an empty list it does nothing.
 */
#include "game/world/scenery/GenerateNavMesh.h"

#include "engine/data/Fields.h"

void GenerateNavMesh::Describe(engine::Fields<GenerateNavMesh>& fields)
{
    fields.Optional("_targets", &GenerateNavMesh::_targets);
}

void GenerateNavMesh::ActiveTarget(bool isactive)
{
    for (const auto& target : _targets)
        target->SetActive(isactive);
}
