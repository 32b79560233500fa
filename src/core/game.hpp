#pragma once

#include "core/globals.hpp"
#include "core/outside_services.hpp"
#include "core/store.hpp"
#include "engine/engine.hpp"

namespace driftpop {

/// What the game runs on. The default is the desktop build.
struct Device {
    static constexpr int desktop_type = 2;

    bool is_phone = false;
    int type = desktop_type;
    int display_width = 1104;  ///< pixels
    int display_height = 576;

    static Device phone(int width, int height) { return {true, 0, width, height}; }

    /// The width, in whole units, of a view that is so high and fills the display.
    int view_width(int view_height) const { return view_height * display_width / display_height; }
    /// Touch keys are larger on a device held in the hands.
    double button_scale() const { return type == desktop_type ? 1 : 1.3; }
};

struct GameSetup {
    Files& files;  ///< both must outlive the game
    Log& log;
    RoomSource rooms;
    std::vector<std::string> songs;  ///< the music files that exist
    std::uint64_t seed = 1;
    Device device;
    OutsideServices services;
    BuildSettings build;
};

/// One running game with all of its state. Start it with `enter("boot")`, then call `frame`.
class Game : public Engine {
public:
    explicit Game(GameSetup setup);

    /// Does what the boot room would, then starts any room: for tools and tests.
    void skip_boot_and_enter(const std::string& room_name);

    /// Makes the view so many units high and as wide as fills the display.
    void size_view(int view_height);
    /// The view and overlay space of the levels.
    void use_standard_view();

    /// Sends an analytics event whose three parameters are all `parameter`.
    void report(std::string_view event, std::string_view parameter) const;
    void open_page(const std::string& url) const;
    /// Sends the save file to the cloud.
    void upload_save() const;

    const Device device;
    const BuildSettings build;
    const OutsideServices services;
    Files& files;
    Log& log;
    Store store;
    Globals globals;
};

}  // namespace driftpop
