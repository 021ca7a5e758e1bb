/*
 * Turns parameter names into integer ids at compile time, so that callers pass a number instead of
 * a string. The quoted names must match the animator's own letter for letter, and their capitals
 * follow no single pattern: "isMove", but "IsLadder".
 */
#pragma once

#include "engine/anim/Animator.h"

/// The parameters of the character's animator; the boss's uses the same.
struct AnimatorParameters {
    static constexpr int JUMP = engine::Animator::IdOf("Jump");
    static constexpr int DEAD = engine::Animator::IdOf("Dead");
    static constexpr int IDLE = engine::Animator::IdOf("Idle");
    static constexpr int IS_MOVE = engine::Animator::IdOf("isMove");
    static constexpr int IS_JUMP = engine::Animator::IdOf("isJump");
    static constexpr int RUN__STATE = engine::Animator::IdOf("run_state");
    static constexpr int ATTACK = engine::Animator::IdOf("attack");
    static constexpr int IS_LADDER = engine::Animator::IdOf("IsLadder");
    static constexpr int IS_FLY = engine::Animator::IdOf("isFly");
};
