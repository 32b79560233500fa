/*
 * Checks the way from picture sources to pixels, generated code and error messages, then the baked
 * fonts and the sheet drawn from baked pictures. Small sources go through a Studio that has a
 * fixed palette and the single file a.pix; painted() turns the result into a string of palette
 * keys, and generated() picks one file of the generated code. Mistakes take the same path as good
 * sources and come out as a SourceError.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bake/generate.hpp"
#include "bake/sheet.hpp"
#include "baked/core.hpp"
#include "baked/fonts.hpp"
#include "baked/pictures.hpp"

namespace driftpop::bake {
namespace {

// The order of the palette matters: painted() turns ink numbers into keys by position, 1 for '0',
// 2 to 4 for the reds and 5 to 7 for the blues.
Sources sources_with(const std::string& text) {
    return {{"palette.txt", "ink 0=000000\nred a=400000 b=800000 c=c00000\nblue x=000040 y=000080 z=0000c0"},
            {"typeface.txt", ""},
            {{"pictures/area/a.pix", text}}};
}

/// The picture `p` in palette keys, with '/' between rows and ' ' between frames.
std::string painted(const std::string& text) {
    Studio studio(sources_with(text));
    const Picture picture = studio.picture("p").view();
    std::string keys;
    for (int frame = 0; frame < picture.frames; ++frame) {
        for (int y = 0; y < picture.height; ++y) {
            // Ink 0 is an unpainted pixel and shows as '.'.
            for (int x = 0; x < picture.width; ++x) keys += ".0abcxyz"[picture.pixel(frame, x, y)];
            keys += y + 1 < picture.height ? '/' : ' ';
        }
    }
    // Takes off the space after the last frame. This needs at least one frame of at least one row.
    keys.pop_back();
    return keys;
}

// Gives an empty string when no generated file has that name.
std::string generated(const std::string& text, std::string_view name) {
    Studio studio(sources_with(text));
    const std::vector<SourceFile> files = generate_code(studio);
    const auto found = std::ranges::find(files, name, &SourceFile::name);
    return found == files.end() ? "" : found->text;
}

using Case = std::pair<std::string, std::string>;

TEST(Bake, PaintsWhatTheSourceSays) {
    const std::string hook = "part hook\n grid\n  ab\n  c\n";
    // Two cases worth tracing: `choose tone f a b` has two choices for three frames, so frame 2
    // starts again at a; and the wrapped line from x 3 to 4 on a width of 4 paints columns 3 and
    // 0.
    const Case cases[] = {
        {"picture p 5 2\n grid mirror=odd\n  abc\n  x  # ragged", "abcba/x...x"},
        {"picture p 4 4\n disc 2 2 2 a", ".aa./aaaa/aaaa/.aa."},
        {"picture p 3 3\n rect 0 0 3 3 red", "ccb/cba/aaa"},
        {"picture p 3 3\n pixel 1 1 a\n outline", ".0./0a0/.0."},
        {"picture p 4 1\n rect 0 0 2 1 a\n rect 1 0 2 1 b inside\n fill x behind\n pixel 3 0 .", "abx."},
        {"picture p 4 1 wrap=x\n line 3 0 4 0 a", "a..a"},
        {hook + "picture p 2 2\n put hook 0 0 flipx swap=red:blue", "yx/.z"},
        {hook + "picture p 2 2\n put hook 0 0 rotate=90", "ca/.b"},
        {hook + "picture p 4 2\n put hook 0 0 scale=2,1 pivot=0,0", "aabb/cc.."},
        {"picture p 3 1 frames=3\n choose tone f a b\n pixel (2 - f) 0 $tone", "..a .b. a.."},
        {"picture p 1 1\n put q 0 0 frame=1\npicture q 1 1\n frame\n  fill a\n frame\n  fill b", "b"},
        {"picture p 1 1\n frame 1..2\n  if f==1\n   fill a\n  else\n   fill b", ". a b"},
        {"use dots name=p\ntemplate dots name\n picture $name 3 1\n  repeat i 3\n   put dot i 0 tone=i+1\n"
         "part dot tone=1\n pixel 0 0 blue{tone}",
         "xyz"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(painted(source), expected) << source;
}

TEST(Bake, WorksOutExpressions) {
    // These fix the rules of the language: powers bind tighter than the minus sign, a remainder
    // takes the sign of its divisor, angles are in degrees, and pick counts from 0 and wraps, so 4
    // among three values is number 1, the 8.
    const std::pair<const char*, double> cases[] = {
        {"1+2*3-4/2", 5},
        {"8-2-1", 5},
        {"-2^2", -4},
        {"-1%4", 3},
        {"sin(180)", 0},
        {"1<2&&2<=1", 0},
        {"pick(4, 7, 8, 9)", 8},
        {"rand(1)==rand(2)", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(evaluate(text, {}), value) << text;
}

// The frames paint columns 2 to 3 and 3 to 4, rows 3 to 7, which together make 2 to 4 by 3 to 7.
// The feet of an 8 by 8 picture are at (4, 8), and taking that off gives -2, -5, 0, -1 with
// inclusive edges.
TEST(Bake, DefaultBoxHoldsAllFramesAndCountsFromTheOrigin) {
    Studio studio(sources_with("picture p 8 8 origin=feet frames=2\n rect 2+f 3 2 5 a"));
    EXPECT_EQ(studio.picture("p").facts.box, (Box{-2, -5, 0, -1}));
}

TEST(Bake, NamesTheLineOfAMistake) {
    const Case cases[] = {
        {"picture p 2 2\n grid\n  aa\n  aQ", "4: unknown colour 'Q'"},
        {"picture p 2 2\n blob 1", "2: unknown statement 'blob'"},
        {"picture p 2 2\n disc 1 1", "2: too few arguments for 'disc'"},
        {"picture p 2 2 sped=1", "1: 'picture' has no use for 'sped'"},
        {"picture p 2 2\n put q\npart q\n pixel 1/f 0 a", "4: '1/f' has no finite value"},
        {"picture p 2 2\n fill a\n  fill b", "3: indented under 'fill', which takes no block"},
        {"picture p 2 2\n put p", "2: 'p' is put into itself"},
        {"picture p 2 2\n put q\npart q\n put q", "4: a part or template uses itself without end"},
        {"part p\npicture p 2 2", "2: 'p' is already declared at pictures/area/a.pix:1"},
    };
    for (const auto& [source, expected] : cases) {
        try {
            painted(source);
            // Reached only when nothing was thrown; the loop still goes on to the other cases.
            ADD_FAILURE() << "accepted: " << source;
        } catch (const SourceError& error) {
            EXPECT_EQ(error.what(), "pictures/area/a.pix:" + expected);
        }
    }
}

// The second source swaps the two pictures and changes the size and paint of p. The header must
// not show any of that, while the .cpp must.
TEST(Bake, RedrawingAPictureLeavesItsHeaderAlone) {
    const std::string before = "picture p 1 1\npicture q 1 1";
    const std::string after = "picture q 1 1\npicture p 2 2\n fill a";
    EXPECT_EQ(generated(before, "baked/area.hpp"), generated(after, "baked/area.hpp"));
    EXPECT_NE(generated(before, "baked/area.cpp"), generated(after, "baked/area.cpp"));
}

TEST(Bake, FontsHaveEveryGlyphAndFitTheirTexts) {
    const Picture& glyphs = *font::font_policy.glyphs;
    for (char character = '!'; character <= '~'; ++character) {
        const int size = glyphs.width * glyphs.height;
        // Glyphs lie one after another from the space on, so '!' is number 1 and starts one
        // glyph's worth of pixels in.
        const std::span pixels(glyphs.pixels + (character - ' ') * size, size);
        EXPECT_TRUE(std::ranges::any_of(pixels, [](Ink ink) { return palette()[ink] == colour::white; }))
            << character;
    }
    EXPECT_LE(font::font_loading.width("[Google Play Services] Connecting... Please wait for a moment."),
              1000);
    EXPECT_LE(font::font_gamepad.width("Press GamePad"), 150);
    EXPECT_LE(font::font_policy.height(), 22);
}

TEST(Bake, SheetWrapsFramesToThePage) {
    const Picture* const pictures[] = {&pic::spr_loading_bar};
    const Image wide = draw_sheet(pictures, palette(), font::font_policy);
    const Image narrow = draw_sheet(pictures, palette(), font::font_policy, {.page_width = 400});
    EXPECT_LE(narrow.width, 400);
    // With less width the frames need more rows, so the sheet grows in height.
    EXPECT_GT(narrow.height, wide.height);
}

}  // namespace
}  // namespace driftpop::bake
