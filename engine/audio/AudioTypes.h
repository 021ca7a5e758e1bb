/*
 * Declares the call that adds the audio types to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

} // namespace engine
