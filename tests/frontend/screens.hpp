#pragma once

#include <gtest/gtest.h>

#include "support/fake_services.hpp"
#include "support/sandbox.hpp"

namespace driftpop {

/// Keeps what the front end asks of the system and tells the ad networks about the player's age.
struct Outside : System, AppLovinSettings {
    void open_address(std::string_view url) override { pages.emplace_back(url); }
    void show_message(std::string_view text) override { messages.emplace_back(text); }
    void end_game() override { ended = true; }
    void set_under_16(std::string_view flag) override { under_16 = flag; }

    std::vector<std::string> pages;
    std::vector<std::string> messages;
    bool ended = false;
    std::string under_16;
};

struct WatchedServices {
    OutsideServices services() const {
        OutsideServices all = fakes;
        all.system = outside;
        all.applovin = outside;
        return all;
    }

    FakeServices fakes;
    std::shared_ptr<Outside> outside = std::make_shared<Outside>();
};

/// A sandbox for the rooms outside the levels.
struct Screens : testing::Test, WatchedServices, Sandbox {
    explicit Screens(Device device = {})
        : Sandbox(device, services(), {.ads_privacy_url = "privacy", .store_url = "store"}) {}

    void open(const std::string& name) { game.skip_boot_and_enter(name); }
    void save(std::initializer_list<std::string_view> flags) {
        for (const std::string_view key : flags) game.store.write(key, 1);
    }
    bool arrives_in(std::string_view name) {
        return run_until([&] { return room().name() == name; }, 200) >= 0;
    }
    /// The overlay point over a point of the room.
    Vec2 on_screen(Vec2 point) {
        return (point - room().view.corner()) * (game.overlay_size.y / room().view.height);
    }
    void tap_node(std::string_view name) { touch(on_screen(first(name)->position())); }
};

}  // namespace driftpop
