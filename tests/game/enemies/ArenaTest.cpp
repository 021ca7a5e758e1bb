/*
 * Builds the boss area as one YAML object and passes it to Enter with the save. Zone6 refers to
 * its parts by name or by path, such as Bus/Coach, so a part renamed below must be renamed there
 * too.
 */
#include "tests/game/enemies/ArenaTest.h"

void ArenaTest::EnterArena(const Save& save)
{
    // The walkable area spans x = -15 to 15 and z = 13 to 41, which holds the boss and its three
    // points. The half turn makes the boss face the trigger.
    Enter(R"({
    name: Arena,
    Zone6: {ID: 0, Boss: Boss, Sensor: BossTrigger, DoorActionBot: BusGate, arrow: GuideArrow,
            bazookaReward: RocketBazookaPickup, robotReward: RobotPickup,
            Buss: Bus/Coach, camFollowBus: Bus/Ride, pointOutBus: Bus/Kerb},
    children: [
        {template: BossTrigger, at: [0, 0, 4]},
        {template: RocketBazookaPickup, at: [-3, 0, 7]},
        {template: RobotPickup, at: [3, 0, 7], Weapon: {other: RocketBazookaPickup}},
        {at: [0, 0, 27], NavArea: {size: [30, 4, 28], agentRadius: 2}},
        {template: Block, at: [-25, 6, 25], size: [1, 12, 50], repeat: {count: 2, step: [50, 0, 0]}},
        {template: Block, at: [0, 6, 130], size: [300, 12, 1]},
        {name: Left, at: [-10, 0, 30]},
        {name: Back, at: [0, 0, 37]},
        {name: Right, at: [10, 0, 30]},
        {name: BusGate, template: Portcullis, at: [0, 0, 45]},
        {template: GuideArrow, at: [0, 0, 42], active: false},
        {template: Bus, at: [0, 0, 52], with: {Coach: {Buss: {end: [0, 0, 40], speed: 10}}}},
        {template: Boss, at: [0, 0, 28], turn: [0, 180, 0], Boss: {_points: [Left, Back, Right]}}]})",
          save);
}
