#pragma once

namespace engine {
class TypeRegistry;
}

/// Adds the character, its weapons and boosters, the HUD and the cameras.
void RegisterPlayerTypes(engine::TypeRegistry& types);
