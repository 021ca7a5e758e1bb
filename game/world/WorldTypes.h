#pragma once

namespace engine {
class TypeRegistry;
}

/// Lets level data name the course's doors, hazards, rooms and enemies.
void RegisterWorldTypes(engine::TypeRegistry& types);
