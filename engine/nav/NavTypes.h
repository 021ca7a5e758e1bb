/*
 * Declares the one call that registers the navigation component types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterNavTypes(TypeRegistry& types);

} // namespace engine
