/*
 * Trades the box that the character carries for one shown standing on the pad. Process puts the
 * pad into its pressed state and Reset returns it to waiting, with `status` recording which of the
 * two holds. A character without a box changes nothing.
 */
#include "game/world/sensors/ButtonDoor.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "game/flow/audio/AudioManager.h"
#include "game/player/Player.h"

namespace {

constexpr engine::Vec3 kButtonDown{0};
constexpr engine::Vec3 kButtonUp{0, 0.03f, 0};

} // namespace

void ButtonDoor::Describe(engine::Fields<ButtonDoor>& fields)
{
    fields.Required("box", &ButtonDoor::box);
    fields.Required("bt", &ButtonDoor::bt);
    fields.Required("_collider", &ButtonDoor::_collider);
    fields.Required("_meshRenderer", &ButtonDoor::_meshRenderer);
    fields.Required("color", &ButtonDoor::color);
    fields.Required("red", &ButtonDoor::red);
}

void ButtonDoor::Process(Player& player)
{
    if (player.CarryItemType != CarryItemType::Box)
        return;

    status = true;
    box->SetActive(true);
    // The collider stays off until Reset, so the used pad takes part in no further contacts.
    _collider->SetEnabled(false);
    bt->SetLocalPosition(kButtonDown);
    _meshRenderer->OwnMaterial().color = color;
    // Box ignores a character who still carries one, so this must be cleared before another box
    // can be picked up.
    player.CarryItemType = CarryItemType::None;
    AudioManager::Instance()->PlaySfx(SoundName::SfxButtonDoor);
}

void ButtonDoor::Reset()
{
    status = false;
    box->SetActive(false);
    _meshRenderer->OwnMaterial().color = red;
    _collider->SetEnabled(true);
    bt->SetLocalPosition(kButtonUp);
}
