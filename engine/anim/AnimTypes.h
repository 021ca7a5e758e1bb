/*
 * Declares the animation types' registration, with TypeRegistry only forward declared.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimTypes(TypeRegistry& types);

} // namespace engine
