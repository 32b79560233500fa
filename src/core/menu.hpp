#pragma once

#include "core/panel.hpp"

namespace driftpop {

/// The panel with the sound switches, the maker's pages and the way home: the pause menu of a level
/// and the settings menu of the world map.
class Menu : public Actor {
public:
    struct Variant {
        KeyCode exit_key;
        bool exits_on_press;  ///< rather than on release
        KeyCode home_key;
        int home_room;
        double music_gain;
    };

    explicit Menu(const Variant& variant);
    void step() override;
    void draw_overlay(Canvas& canvas) override;

protected:
    /// The home key has started the wipe.
    virtual void on_home() = 0;
    virtual bool is_under_age() const = 0;
    /// One frame of leaving, if the menu has been closed. True when the panel is gone.
    bool slide_out() { return delete_ && panel_.slide_out(); }

private:
    Vec2 corner() const;
    void handle_buttons();
    void open(const std::string& url);
    void go_home();
    void leave();

    Variant variant_;
    Button exit_button;
    Button home_button;
    SlidingPanel panel_;
    ButtonKeys keys_;
    bool delete_ = false;  ///< it is leaving
};

}  // namespace driftpop
