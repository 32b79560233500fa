/*
 * Sets char_select, calls Char_setup and reads back the pictures it leaves in Globals. One Globals
 * serves the nine numbers in turn, so a picture that a setup did not replace would still carry the
 * previous character's suffix.
 */
#include "core/characters.hpp"

#include <gtest/gtest.h>

namespace driftpop {
namespace {

TEST(Characters, EachHasItsOwnFigureAndItsShareOfTheLooks) {
    // Position i belongs to character i + 1. Character 9, for instance, has bubble e but burst c,
    // the same burst as character 7.
    const std::string boubles = "abbaaacde", bursts = "abbaaacdc", exits = "pqqprsttu";
    Globals globals;
    for (int i = 0; i < character_count; ++i) {
        globals.char_select = i + 1;
        Char_setup(globals);
        for (const Picture* own :
             {globals.char_spr_idle, globals.char_spr_run, globals.char_spr_attack, globals.char_spr_jump_up,
              globals.char_spr_jump_down, globals.char_spr_death, globals.char_spr_ex}) {
            EXPECT_EQ(own->name.back(), '1' + i);
            EXPECT_EQ(own->box, (Box{-5, -14, 4, 0})) << own->name;  // all nine must play alike
        }
        EXPECT_EQ(globals.char_spr_bouble->name.back(), boubles[i]);
        EXPECT_EQ(globals.char_spr_bouble_big->name.back(), boubles[i]);
        EXPECT_EQ(globals.char_spr_bouble_explo->name.back(), bursts[i]);
        EXPECT_EQ(globals.char_spr_black_hole_ex->name.back(), exits[i]);
    }
}

TEST(Characters, AnUnknownNumberSelectsTheFirst) {
    for (const int number : {-1, 0, 10}) {
        Globals globals;
        globals.char_select = number;
        Char_setup(globals);
        EXPECT_EQ(globals.char_select, 1);
        EXPECT_EQ(globals.char_spr_idle->name, "c_idle_1");
    }
}

}  // namespace
}  // namespace driftpop
