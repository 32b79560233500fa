#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "hero/boss_state.hpp"
#include "hero/hero.hpp"
#include "support/sandbox.hpp"

namespace driftpop {

/// A boss's arena from tests/rooms/, with the hero at its door.
class Fight : public Sandbox {
public:
    explicit Fight(const std::string& boss_name) {
        start_file("tests/rooms/" + boss_name + "_arena.toml");
        wait_for("char");
    }

    Hero& hero() { return *room().first(kind::char_); }
    /// The state that the boss is in; null while it is trapped, diving or beaten.
    Instance* boss() { return room().first(kind::obj_boss); }
    int hearts() const { return static_cast<int>(globals.char_hp.get()); }

    /// The frames until there is an instance of exactly that kind.
    int wait_for(std::string_view kind_name, int limit = 3000, std::string_view keys = "") {
        const int frames = run_until([&] { return count(kind_name) > 0; }, limit, keys);
        EXPECT_GE(frames, 0) << "no " << kind_name;
        return frames;
    }

    /// Walks in and waits out the introduction.
    void begin() {
        wait_for("gui_draw_boss", 1000, "D");
        ASSERT_GE(run_until([&] { return boss() && globals.char_controll; }), 0);
    }

    void walk_to(double x) {
        const int way = x < hero().x ? -1 : 1;
        ASSERT_GE(run_until([&] { return (x - hero().x) * way <= 0; }, 1000, way < 0 ? "A" : "D"), 0);
    }

    /// Keeps the hero from harm for the rest of the test.
    void protect_hero() { globals.char_hit_delay = 1'000'000; }

    struct Shot {
        int frame;  ///< counted from the start of the watch
        Vec2 velocity;
    };

    /// Runs for as long as the boss stays in its state, and lists the shots of a kind that it fires.
    std::vector<Shot> watch_attack(std::string_view shot_kind) {
        std::vector<Shot> shots;
        const Handle<> state = boss();
        std::vector<Handle<>> seen;
        for (Instance* shot : all(shot_kind)) seen.emplace_back(shot);
        for (int frame = 1; state && frame < 1000; ++frame) {
            run();
            for (Instance* shot : all(shot_kind)) {
                if (std::ranges::find(seen, shot, &Handle<>::get) != seen.end()) continue;
                seen.emplace_back(shot);
                shots.push_back({frame, shot->has_body() ? shot->body().velocity() : Vec2{}});
            }
        }
        return shots;
    }
};

}  // namespace driftpop
