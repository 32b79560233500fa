#pragma once

#include <optional>

#include "frontend/screen.hpp"

namespace driftpop {

/// Runs the world map: its view, which a finger drags and flicks, its three buttons and its song.
class WorldMap : public Screen {
public:
    static constexpr int my_high = 128;  ///< of the view and the room, in units
    static constexpr double music_gain = 1;

    void create() override;
    void on_back_key() override;
    void step() override;
    void draw_overlay(Canvas& canvas) override;

    /// Puts the view's middle on that x, as far as the margins allow.
    void look_at(double middle);
    /// A finger that is down starts a new drag from where it is.
    void forget_drag() { mouse_x_p.reset(); }

private:
    double pointer_x() const;
    void drag();
    void glide();
    void spring_back();
    void handle_buttons();

    double my_width = 0;  ///< of the view, in units
    /// Where the drag last took the pointer, in units from the screen's left.
    std::optional<double> mouse_x_p;
    double xmove_s = 0;  ///< the view's speed, in units a frame
};

namespace kind {
/// Must be placed before the nodes, which move its view.
extern const KindOf<WorldMap> swipe_controll;
}  // namespace kind

}  // namespace driftpop
