/*
 * Registers animation clips and controllers as assets, each with a type name and a path, and
 * Animator as a component with a name alone.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& types)
{
    types.AddAsset<AnimationClip>("AnimationClip", "animations/clips");
    types.AddAsset<AnimatorController>("AnimatorController", "animations/controllers");
    types.AddComponent<Animator>("Animator");
}

} // namespace engine
