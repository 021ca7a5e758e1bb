/*
 * Declares the call that registers the graphics types with a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

} // namespace engine
