/*
 * Maps a character's number to his pictures. A constant table holds one row for each character,
 * and `Char_setup` copies the addresses from the selected row into the globals, where the rest of
 * the game finds them. Nothing here watches `char_select`, so `Char_setup` has to run again after
 * each change of it.
 */
#include "core/characters.hpp"

#include "baked/hero.hpp"

namespace driftpop {
namespace {

struct Character {
    struct {
        // The table fills these by position and they share one type, so two swapped pictures would
        // still compile. As references they cannot be left out: a row that is too short is a
        // compile error.
        const Picture &idle, &run, &attack, &jump_up, &jump_down, &death, &ex;
    } own;
    const Picture &bouble, &bouble_big, &bouble_explo, &black_hole_ex;  ///< some characters share these
};

using namespace pic;

// clang-format off
constexpr Character characters[character_count] = {
    {{c_idle_1, c_run_1, c_attack_1, c_jump_up_1, c_jump_down_1, c_death_1, c_ex_1},  // Pip
     spr_bouble_a, spr_bouble_big_a, spr_bouble_explo_a, spr_black_hole_ex_p},
    {{c_idle_2, c_run_2, c_attack_2, c_jump_up_2, c_jump_down_2, c_death_2, c_ex_2},  // hare
     spr_bouble_b, spr_bouble_big_b, spr_bouble_explo_b, spr_black_hole_ex_q},
    {{c_idle_3, c_run_3, c_attack_3, c_jump_up_3, c_jump_down_3, c_death_3, c_ex_3},  // owl
     spr_bouble_b, spr_bouble_big_b, spr_bouble_explo_b, spr_black_hole_ex_q},
    {{c_idle_4, c_run_4, c_attack_4, c_jump_up_4, c_jump_down_4, c_death_4, c_ex_4},  // mushroom
     spr_bouble_a, spr_bouble_big_a, spr_bouble_explo_a, spr_black_hole_ex_p},
    {{c_idle_5, c_run_5, c_attack_5, c_jump_up_5, c_jump_down_5, c_death_5, c_ex_5},  // robot
     spr_bouble_a, spr_bouble_big_a, spr_bouble_explo_a, spr_black_hole_ex_r},
    {{c_idle_6, c_run_6, c_attack_6, c_jump_up_6, c_jump_down_6, c_death_6, c_ex_6},  // fox
     spr_bouble_a, spr_bouble_big_a, spr_bouble_explo_a, spr_black_hole_ex_s},
    {{c_idle_7, c_run_7, c_attack_7, c_jump_up_7, c_jump_down_7, c_death_7, c_ex_7},  // ghost
     spr_bouble_c, spr_bouble_big_c, spr_bouble_explo_c, spr_black_hole_ex_t},
    {{c_idle_8, c_run_8, c_attack_8, c_jump_up_8, c_jump_down_8, c_death_8, c_ex_8},  // cactus
     spr_bouble_d, spr_bouble_big_d, spr_bouble_explo_d, spr_black_hole_ex_t},
    {{c_idle_9, c_run_9, c_attack_9, c_jump_up_9, c_jump_down_9, c_death_9, c_ex_9},  // wizard
     spr_bouble_e, spr_bouble_big_e, spr_bouble_explo_c, spr_black_hole_ex_u},
};
// clang-format on

}  // namespace

void Char_setup(Globals& globals) {
    // The correction is written back, so later readers of `char_select` see it too: 0 and 10 both
    // become 1. It must come before the lookup, which trusts the number.
    if (globals.char_select < 1 || globals.char_select > character_count) globals.char_select = 1;
    const Character& character = characters[globals.char_select - 1];
    // This is the address of the picture itself, not of a field in the table. The pictures have
    // static storage, so the pointers stay valid through every change of room.
    globals.char_spr_idle = &character.own.idle;
    globals.char_spr_run = &character.own.run;
    globals.char_spr_attack = &character.own.attack;
    globals.char_spr_jump_up = &character.own.jump_up;
    globals.char_spr_jump_down = &character.own.jump_down;
    globals.char_spr_death = &character.own.death;
    globals.char_spr_ex = &character.own.ex;
    globals.char_spr_bouble = &character.bouble;
    globals.char_spr_bouble_big = &character.bouble_big;
    globals.char_spr_bouble_explo = &character.bouble_explo;
    globals.char_spr_black_hole_ex = &character.black_hole_ex;
}

// The number is not checked or corrected here, so the caller keeps it in range: 1 reads row 0 and
// 9 reads row 8.
const Picture& character_portrait(int character) {
    return characters[character - 1].own.run;
}

}  // namespace driftpop
