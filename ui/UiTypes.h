/*
 * Declares the registration entry point; a forward-declared registry suffices for the reference.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterUiTypes(engine::TypeRegistry& types);
