#pragma once

namespace engine {
class TypeRegistry;
}

/// Adds the core package's components.
void RegisterCoreTypes(engine::TypeRegistry& types);
