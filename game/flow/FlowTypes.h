/*
 * Declares the one call that registers the flow types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterFlowTypes(engine::TypeRegistry& types);
