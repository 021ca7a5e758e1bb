/*
 * Keeps the current sky in one place, the stage, which an Atmosphere fills when it wakes and
 * empties when it is destroyed.
 */
#include "engine/graphics/Sky.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Stage.h"

namespace engine {

void SkyMaterial::Describe(Fields<SkyMaterial>& fields)
{
    fields.Optional("zenith", &SkyMaterial::zenith);
    fields.Optional("horizon", &SkyMaterial::horizon);
    fields.Optional("clouds", &SkyMaterial::clouds);
    fields.Optional("mountains", &SkyMaterial::mountains);
    fields.Optional("stars", &SkyMaterial::stars);
    fields.Optional("sunHeight", &SkyMaterial::sunHeight);
    fields.Optional("sunBearing", &SkyMaterial::sunBearing);
    fields.Optional("sunDisc", &SkyMaterial::sunDisc);
    fields.Optional("sunlight", &SkyMaterial::sunlight);
    fields.Optional("skyLight", &SkyMaterial::skyLight);
    fields.Optional("groundLight", &SkyMaterial::groundLight);
    fields.Optional("hazeStart", &SkyMaterial::hazeStart);
    fields.Optional("hazeEnd", &SkyMaterial::hazeEnd);
    // Equal values are refused too, so the haze always has some depth to build up over.
    fields.Check("hazeStart must be below hazeEnd",
                 [](const SkyMaterial& sky) { return sky.hazeStart < sky.hazeEnd; });
}

Vec3 Sky::SunDirection() const
{
    // The pitch is negated because a positive one would turn the forward axis down; a height of 90
    // points straight up.
    return FromEuler({-sunHeight, sunBearing, 0}) * kForward;
}

void Atmosphere::Describe(Fields<Atmosphere>& fields)
{
    fields.Required("sky", &Atmosphere::sky);
}

void Atmosphere::OnWake()
{
    SetSky(sky);
}

void Atmosphere::OnDestroyed()
{
    // Clears whatever sky is set, even another's, so a new scene's Atmosphere must wake after the
    // old one is destroyed or lose its sky.
    SetSky({});
}

Ref<SkyMaterial> CurrentSky()
{
    return The<Stage>().sky;
}

void SetSky(Ref<SkyMaterial> sky)
{
    The<Stage>().sky = sky;
}

} // namespace engine
