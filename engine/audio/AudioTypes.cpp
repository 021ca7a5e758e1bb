/*
 * Registers the audio assets under their type names and data paths, and the source component under
 * its name, for `TypeRegistry` to look up.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Recipe.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types)
{
    types.AddAsset<AudioMixer>("AudioMixer", "sounds/mixers");
    types.AddAsset<Instrument>("Instrument", "sounds/instruments");
    types.AddAsset<AudioClip>("AudioClip", "sounds/clips");
    types.AddComponent<AudioSource>("AudioSource");
}

} // namespace engine
