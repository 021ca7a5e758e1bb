/*
 * Adds health to the guard. Damage lowers hpCur and the bar until the chef falls, which stops his
 * thinking and movement and changes the character's weapon; Reset refills both.
 */
#include "game/world/bots/Bot_Cheif.h"

#include "engine/data/Fields.h"
#include "engine/nav/NavAgent.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/world/bots/BotAnimation.h"
#include "game/world/bots/BotHealth.h"

void Bot_Cheif::Describe(engine::Fields<Bot_Cheif>& fields)
{
    fields.Base<Bot>();
    fields.Required("botHealth", &Bot_Cheif::botHealth);
    fields.Required("HpMax", &Bot_Cheif::HpMax);
    fields.Check("HpMax must be above 0", [](const Bot_Cheif& chef) { return chef.HpMax > 0; });
}

void Bot_Cheif::OnFirstFrame()
{
    Bot::OnFirstFrame();
    hpCur = HpMax;
    botHealth->SetInfo();
}

void Bot_Cheif::TakeDamage(float damage)
{
    // Keeps Fall to a single run for each life, however many hits follow.
    if (IsDie())
        return;

    hpCur -= damage;
    // With an HpMax of 50, a first hit of 20 leaves 30 and moves the bar to 0.6.
    botHealth->ChangeSlide(hpCur / HpMax);
    if (IsDie())
        Fall();
}

void Bot_Cheif::Fall()
{
    if (Behaviour)
        Behaviour->Stop();
    navAgent->speed = 0;
    botanim->Die();
    TheCharacter().playerWeapons->ChangeWeapon(WeaponType::Spoon);
}

void Bot_Cheif::Reset()
{
    // Read before the refill, because IsDie looks at hpCur.
    const bool wasDown = IsDie();
    hpCur = HpMax;
    botHealth->SetInfo();
    if (wasDown) {
        StartAI();
        botanim->Move();
    }
}
