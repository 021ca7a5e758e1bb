#pragma once

namespace engine {
class TypeRegistry;
}

/// Adds the service managers and their assets.
void RegisterServiceTypes(engine::TypeRegistry& types);
