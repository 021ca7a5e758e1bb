/*
 * Declares the one call that registers the canvas's components and assets.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

} // namespace engine
