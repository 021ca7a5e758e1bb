#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Collider;
}

class Player;

// What the rest of the game asks about the one character.

/// The character that the scene's reference holder names.
Player& TheCharacter();

bool IsCharacter(const engine::Collider& collider);

/// None for a collider that is not the character's.
engine::Ref<Player> CharacterOf(const engine::Collider& collider);

bool IsShielded(const Player& player);

/// Kills the character unless a shield is up.
void BlowUp(Player& player);
