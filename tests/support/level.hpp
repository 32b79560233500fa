#pragma once

#include "core/level_controller.hpp"
#include "hero/hero.hpp"
#include "support/sandbox.hpp"

namespace driftpop {

/// A sandbox with a level in play: the controller, one zone over it all, a floor and the real hero.
class Level : public Sandbox {
public:
    static constexpr double floor = 400;  ///< the y of the ground's top; the room is 2048 by 512

    /// `more` is added to the room file: sketches, placements, paths.
    explicit Level(Vec2 hero_at = {200, floor}, std::string_view more = "", Device device = {},
                   OutsideServices services = {})
        : Sandbox(device, std::move(services)) {
        start(std::string("size = [2048, 512]\nlevel = true\nbare = true\n"
                          "[[fill]]\nwith = '#'\nrect = [0, 25, 128, 7]\n")
                  .append(more));
        hero = &room().spawn(kind::char_, hero_at);
        room().view.move_to(hero_at - Vec2{globals.width / 2.0, 112});
        room().view.x = std::max(0.0, room().view.x);
        room().first(kind::camera_controll)->resume_from(room().view.corner());
    }

    int hearts() const { return static_cast<int>(globals.char_hp.get()); }

    Hero* hero = nullptr;
};

}  // namespace driftpop
