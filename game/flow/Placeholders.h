#pragma once

#include "engine/scene/Behaviour.h"

// Behaviours that do nothing: level data may mark an object with one.

class BotData final : public engine::Behaviour {};
class PlayerData final : public engine::Behaviour {};
class RemoteConfigParameter final : public engine::Behaviour {};
class SetUpMap final : public engine::Behaviour {};
class Vfx final : public engine::Behaviour {};
