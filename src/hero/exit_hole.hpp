#pragma once

#include "core/actor.hpp"

namespace driftpop {

/// A level's goal. When it has closed behind the hero it saves what he has won and leaves for the map.
class ExitHole : public Actor {
public:
    void create() override;
    void on_timer(int id) override;
    void step() override;
    void on_animation_end() override;

    void close();

private:
    static constexpr int time = 10;  ///< frames between two particles

    void save_results() const;

    bool delete_ = false;  ///< it is closing
    bool rise = true;      ///< its pulse is swelling
};

namespace kind {
extern const KindOf<ExitHole> obj_black_hole;
/// The character whirling away. Made on the hole; when it has faded, the hole closes.
extern const Kind& char_black_hole_ex;
}  // namespace kind

}  // namespace driftpop
