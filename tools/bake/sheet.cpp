/*
 * Lays out pictures as labelled cards on one page, paints their frames enlarged, and writes the
 * page as a PNG file. The layout runs first, because the size of the page is known only when the
 * last card is placed; all drawing then goes through fill, which clips and blends. Label and frame
 * positions repeat the distances that the layout reserved, so both must change together. A
 * separate helper searches text with regular expressions.
 */
#include "bake/sheet.hpp"

#include <png.h>
#include <regex.h>

#include <algorithm>
#include <stdexcept>

#include "bake/layer.hpp"

namespace driftpop::bake {
namespace {

constexpr Colour page_colour{62, 68, 88};
constexpr Colour frame_colour{122, 140, 158};
constexpr Colour box_colour{255, 40, 200, 200};
constexpr Colour origin_colour{0, 255, 255};

// In pixels of the sheet.
constexpr int margin = 10;
constexpr int frame_gap = 3;
constexpr int label_scale = 2;
constexpr int label_height = 22;

/// Where one picture lies on the page.
struct Card {
    // Borrowed from the caller, so the picture must outlive the card.
    const Picture* picture;
    int columns;
    int left = 0;
    int top = 0;
};

void fill(Image& image, const Bounds& area, Colour colour) {
    // An invisible colour leaves what is below it, so clear pixels of a picture show the frame's
    // background.
    if (colour.alpha == 0) return;
    const auto mix = [&](int under, int over) {
        // Whole-number blending that is exact at full alpha. With an alpha of 200, 255 over 62
        // gives (62 * 55 + 255 * 200) / 255 = 213.
        return static_cast<std::uint8_t>((under * (255 - colour.alpha) + over * colour.alpha) / 255);
    };
    area.each([&](int x, int y) {
        // Clipping here lets callers draw marks that stick out beyond the page.
        if (!Bounds{0, 0, image.width, image.height}.contains(x, y)) return;
        Colour& pixel = image.pixels[static_cast<std::size_t>(y) * image.width + x];
        pixel = {mix(pixel.red, colour.red), mix(pixel.green, colour.green), mix(pixel.blue, colour.blue)};
    });
}

void draw_frame(Image& image, const Picture& picture, int frame, std::span<const Colour> palette, int left,
                int top, int scale) {
    Bounds{0, 0, picture.width, picture.height}.each([&](int x, int y) {
        fill(image, {left + x * scale, top + y * scale, left + (x + 1) * scale, top + (y + 1) * scale},
             palette[picture.pixel(frame, x, y)]);
    });
}

void draw_marks(Image& image, const Picture& picture, int left, int top, int scale) {
    const auto scaled = [&](double units) { return static_cast<int>(std::lround(units * scale)); };
    const int x = left + scaled(picture.origin.x);
    const int y = top + scaled(picture.origin.y);
    // The box is measured from the origin and includes its last pixel, hence the + 1. At scale 3,
    // a box from -2 to 1 runs from 6 sheet pixels before the origin to 6 after it, which is four
    // picture pixels.
    const Bounds box{x + scaled(picture.box.left), y + scaled(picture.box.top),
                     x + scaled(picture.box.right + 1), y + scaled(picture.box.bottom + 1)};
    fill(image, {box.left, box.top, box.right, box.top + 1}, box_colour);
    fill(image, {box.left, box.bottom - 1, box.right, box.bottom}, box_colour);
    fill(image, {box.left, box.top, box.left + 1, box.bottom}, box_colour);
    fill(image, {box.right - 1, box.top, box.right, box.bottom}, box_colour);
    // The cross comes last so that it lies over the box's lines. It is centred on the corner where
    // four sheet pixels meet, with arms 4 long and 2 thick.
    fill(image, {x - 4, y - 1, x + 4, y + 1}, origin_colour);
    fill(image, {x - 1, y - 4, x + 1, y + 4}, origin_colour);
}

/// Sets the cards in rows, as words are set in lines, and gives the blank page that holds them.
Image lay_out(std::span<const Picture* const> pictures, const Font& font, const SheetStyle& style,
              std::vector<Card>& cards) {
    Image page{2 * margin, 2 * margin};
    int left = margin;
    int top = margin;
    for (const Picture* picture : pictures) {
        const int step_x = picture->width * style.scale + frame_gap;
        const int step_y = picture->height * style.scale + frame_gap;
        // At least one column is set even if a frame is wider than the page, and no more than
        // there are frames. On a page of 1500, frames 32 wide at scale 3 take 99 each, so 1480 /
        // 99 gives 14 columns, and 20 frames need two rows. A picture needs at least one frame for
        // the clamp to be valid.
        const int columns = std::clamp((style.page_width - 2 * margin) / step_x, 1, picture->frames);
        const int rows = (picture->frames + columns - 1) / columns;
        // The name counts as well, so that a long label does not run into the next card.
        const int width = std::max(columns * step_x, font.width(picture->name));
        // The first card of a row is never moved down, since it would fit no better there; it
        // widens the page instead.
        if (left > margin && left + width + margin > style.page_width) {
            left = margin;
            // The page's height is the bottom of the tallest card so far, so the new row starts
            // clear of all of them.
            top = page.height;
        }
        cards.push_back({picture, columns, left, top});
        left += width + margin;
        page.width = std::max(page.width, left);
        page.height = std::max(page.height, top + label_height + rows * step_y + margin);
    }
    page.pixels.assign(static_cast<std::size_t>(page.width) * page.height, page_colour);
    return page;
}

}  // namespace

// POSIX's matcher, since <regex> would double the time that the whole bake takes to compile.
bool matches(const std::string& pattern, const std::string& text) {
    regex_t compiled;
    // Only a yes or no is wanted, so REG_NOSUB spares the matcher from recording positions. The
    // pattern is not anchored and may match anywhere in the text.
    if (regcomp(&compiled, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
        throw std::runtime_error("'" + pattern + "' is not a regular expression");
    }
    const bool found = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
    // Must follow the search, which still uses the compiled pattern. A failed regcomp leaves
    // nothing to free.
    regfree(&compiled);
    return found;
}

Image draw_sheet(std::span<const Picture* const> pictures, std::span<const Colour> palette,
                 const Font& label_font, const SheetStyle& style) {
    // A copy, so that the caller's font keeps its own scale. The layout must get this same copy,
    // or the labels would be measured at another size than they are drawn.
    Font font = label_font;
    font.scale = label_scale;
    std::vector<Card> cards;
    Image page = lay_out(pictures, font, style, cards);

    for (const Card& card : cards) {
        const Picture& picture = *card.picture;
        int pen = card.left;
        for (const char character : picture.name) {
            // A glyph is a frame of the font's own picture, so labels are painted in the same way
            // as pictures.
            draw_frame(page, *font.glyphs, font.glyph(character), palette, pen, card.top, font.scale);
            pen += font.advance(character);
        }
        const int width = picture.width * style.scale;
        const int height = picture.height * style.scale;
        for (int frame = 0; frame < picture.frames; ++frame) {
            const int left = card.left + frame % card.columns * (width + frame_gap);
            const int top = card.top + label_height + frame / card.columns * (height + frame_gap);
            // The background goes down first, the frame over it, and the marks on top.
            fill(page, {left, top, left + width, top + height}, frame_colour);
            draw_frame(page, picture, frame, palette, left, top, style.scale);
            if (style.boxes) draw_marks(page, picture, left, top, style.scale);
        }
    }
    return page;
}

void save_png(const Image& image, const std::string& path) {
    static_assert(sizeof(Colour) == 4, "the pixels are handed over as they lie in memory");
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = image.width;
    header.height = image.height;
    // The bytes are read as red, green, blue and alpha, so the members of Colour must keep that
    // order; the assertion above checks only its size.
    header.format = PNG_FORMAT_RGBA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows follow each other without padding. On failure
    // it leaves its reason in the header's message.
    if (!png_image_write_to_file(&header, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(path + ": " + header.message);
    }
}

}  // namespace driftpop::bake
