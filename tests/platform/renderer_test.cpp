/*
 * Draws small scenes offscreen and reads the pixels back as letters, so that a picture can be
 * compared with a string. spell() serves the tests of single commands: it wraps the command in a
 * draw list and samples the middle of each unit. The other tests build their own lists, since they
 * need a shifted view or other screen sizes. Palette index 0 is clear and lets the black
 * background through, which reads as '.'.
 */
#include "platform/renderer.hpp"

#include <gtest/gtest.h>

#include <array>

#include "dev/offscreen.hpp"

namespace driftpop {
namespace {

constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour blue{0, 0, 255};
constexpr Colour test_palette[] = {{0, 0, 0, 0}, red, green, blue};

// Red, green; blue, clear. The origin is the middle.
constexpr std::uint8_t flag_pixels[] = {1, 2, 3, 0};
// Drawn at (102, 52), the flag covers x from 101 to 103 and y from 51 to 53, the middle four units
// of spell's view.
constexpr Picture flag{.name = "flag", .width = 2, .height = 2, .origin = {1, 1}, .pixels = flag_pixels};

char initial(Colour colour) {
    const std::pair<Colour, char> initials[] = {
        {red, 'r'}, {green, 'g'}, {blue, 'b'}, {colour::white, 'w'}, {colour::black, '.'}};
    for (const auto& [known, letter] : initials) {
        if (colour == known) return letter;
    }
    return '?';
}

/// Draws in a view of 4 x 4 units at three times the size, and spells the middle of every unit.
std::string spell(const drawn::Command& command) {
    Offscreen screen({12, 12}, test_palette);
    screen.draw({.view = {100, 50, 4, 4}, .overlay_size = {12, 12}, .room = {command}});
    std::string text;
    for (int y = 1; y < 12; y += 3) {
        if (!text.empty()) text += ' ';
        for (int x = 1; x < 12; x += 3) text += initial(screen.pixel(x, y));
    }
    return text;
}

TEST(Renderer, DrawsAPictureInEveryStyle) {
    // Scaling comes before turning: mirrored, the flag is "gr" over ".b", and a quarter turn
    // clockwise makes that ".g" over "br". Half alpha mixes with black into colours that have no
    // letter, hence '?'. The yellow tint has no blue, so the blue pixel turns black.
    // shader_postion_x cuts off what lies right of it, shader_postion what lies below it, and
    // shader_postion_down what lies above it.
    const std::pair<Style, const char*> cases[] = {
        {{}, ".... .rg. .b.. ...."},
        {{.scale = {-1, 1}}, ".... .gr. ..b. ...."},
        {{.scale = {1, -1}}, ".... .b.. .rg. ...."},
        {{.scale = {-500, 1}}, ".... ggrr ..bb ...."},
        {{.scale = {-2, -2}}, "..bb ..bb ggrr ggrr"},
        {{.angle = 90}, ".... .br. ..g. ...."},
        {{.scale = {-1, 1}, .angle = 90}, ".... ..g. .br. ...."},
        {{.alpha = 0.5}, ".... .??. .?.. ...."},
        {{.tint = colour::yellow}, ".... .rg. .... ...."},
        {{.shader_white = true}, ".... .ww. .w.. ...."},
        {{.scale = {2, 2}, .shader_postion_x = 103}, "rrg. rrg. bb.. bb.."},
        {{.scale = {2, 2}, .shader_postion = 53, .shader_postion_down = 51}, ".... rrgg bb.. ...."},
        {{.shader_postion_x = 90}, ".... .... .... ...."},
    };
    for (const auto& [style, expected] : cases) {
        EXPECT_EQ(spell(drawn::Image{&flag, 0, {102, 52}, style}), expected);
    }
}

TEST(Renderer, FillsDiscsAndLeavesHolesClear) {
    const Circle circle{{102, 52}, 1.9};
    // The middles of the corner units are 2.12 from the centre, outside 1.9; their neighbours
    // along the edge are 1.58 away, inside.
    EXPECT_EQ(spell(drawn::Disc{circle, red}), ".rr. rrrr rrrr .rr.");
    EXPECT_EQ(spell(drawn::Rectangle{{100, 50, 4, 4}, red, circle}), "r..r .... .... r..r");
    // This hole spans x from 102 to 104 and misses the rectangle, which ends at 101 and must stay
    // whole.
    EXPECT_EQ(spell(drawn::Rectangle{{100, 50, 1, 4}, red, Circle{{103, 52}, 1}}), "r... r... r... r...");
}

TEST(Renderer, ShowsAThirdOfAUnit) {
    Offscreen screen({12, 12}, test_palette);
    // The flag's left edge at x = 1 falls on pixel (1 - 1/3) * 3 = 2. A view rounded to whole
    // units would put it on pixel 3.
    screen.draw(
        {.view = {1.0 / 3, 0, 4, 4}, .overlay_size = {12, 12}, .room = {drawn::Image{&flag, 0, {2, 2}}}});
    EXPECT_EQ(initial(screen.pixel(1, 4)), '.');
    EXPECT_EQ(initial(screen.pixel(2, 4)), 'r');
}

TEST(Renderer, TilesFillTheScreenBetweenTheBarsAtAnySize) {
    std::array<std::uint8_t, cell * cell> pixels{};
    pixels.fill(2);
    const Picture tile{.name = "tile", .width = cell, .height = cell, .pixels = pixels.data()};
    DrawList list{.view = {7.5, 3.21, 46, 24}, .overlay_size = {138, 72}};
    // The whole division is meant: tiles 0 to 3 form the upper row, 4 to 7 the lower. A seam
    // between them would read as '.'.
    for (int i = 0; i < 8; ++i) list.room.emplace_back(drawn::Image{&tile, 0, Vec2(i % 4, i / 4) * cell});

    // In order: no bars, bars above and below, bars at the sides, and a window much narrower than
    // the overlay.
    for (const Vec2 size : {Vec2{138, 72}, Vec2{101, 77}, Vec2{241, 59}, Vec2{35, 90}}) {
        Offscreen screen(size, test_palette);
        screen.draw(list);
        const Rect filled = fit(list.overlay_size, size);
        // The tolerance leaves room for whole pixels: 35 by 18 is 1.944, against 1.917.
        EXPECT_NEAR(filled.width / filled.height, 138.0 / 72, 0.03);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                ASSERT_EQ(initial(screen.pixel(x, y)), filled.contains({x + 0.5, y + 0.5}) ? 'g' : '.')
                    << x << ", " << y << " at the width " << size.x;
            }
        }
    }
}

}  // namespace
}  // namespace driftpop
