#include "platform/renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace driftpop {
namespace {

/// Rounds to the nearest pixel. The threshold is a little off one half, where positions often lie
/// exactly and the last bit of a sum would decide.
int nearest(double pixels) {
    constexpr double far_away = 1e8;
    return static_cast<int>(std::floor(std::clamp(pixels, -far_away, far_away) + 0.501));
}

bool is_software(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Whether a scale is likely to last. One that is being eased would fill the cache with sizes
/// that are never seen again.
bool is_steady(Vec2 scale) {
    constexpr double largest = 4;
    const double size = std::abs(scale.x);
    return size == std::abs(scale.y) && size == std::floor(size) && size <= largest;
}

/// Along one axis: `count` pixels of a picture, which cover `length` pixels of the screen.
struct Slice {
    int from, count, to, length;
};

/// What shows between `low` and `high` of `size` pixels that are stretched over `length` from `start`
/// on: the pixel cut by `low`, the whole ones, and the pixel cut by `high`. Left to cut a stretched
/// picture itself, the software renderer would stretch the rest out of shape.
std::array<Slice, 3> slices(int size, int start, int length, int low, int high) {
    const double step = static_cast<double>(length) / size;
    const auto slice = [&](int first, int end) {
        const auto edge = [&](int pixel) { return std::clamp(start + nearest(pixel * step), low, high); };
        const bool exists = first >= 0 && end <= size;
        return Slice{first, end - first, edge(first), exists ? edge(end) - edge(first) : 0};
    };
    const int first = static_cast<int>(std::clamp<double>(std::ceil((low - start) / step), 0, size));
    const int end = static_cast<int>(std::clamp<double>(std::floor((high - start) / step), first, size));
    return {slice(first - 1, first), slice(first, end), slice(end, end + 1)};
}

/// Adds a stretch to others, and joins it with those that it touches.
void unite(std::vector<std::pair<int, int>>& stretches, std::pair<int, int> added) {
    std::erase_if(stretches, [&](std::pair<int, int> other) {
        if (other.first > added.second || other.second < added.first) return false;
        added = {std::min(added.first, other.first), std::max(added.second, other.second)};
        return true;
    });
    stretches.push_back(added);
}

}  // namespace

Rect fit(Vec2 shape, Vec2 space) {
    const double scale = std::min(space.x / shape.x, space.y / shape.y);
    const Vec2 size{std::round(shape.x * scale), std::round(shape.y * scale)};
    return {std::floor((space.x - size.x) / 2), std::floor((space.y - size.y) / 2), size.x, size.y};
}

Renderer::Axis::Axis(double start, double length, int screen_pixels)
    : scale(screen_pixels / length), shift(nearest(start * scale)), pixels(screen_pixels) {}

int Renderer::Axis::pixel(double position) const {
    return nearest(position * scale) - shift;
}

Renderer::Renderer(SDL_Renderer& renderer, std::span<const Colour> palette)
    : renderer_(renderer), textures_(renderer, palette), software_(is_software(renderer)) {}

void Renderer::draw(const DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Rect area = fit(list.overlay_size, Vec2(width, height));
    const SDL_Rect screen{nearest(area.x), nearest(area.y), nearest(area.width), nearest(area.height)};
    // Otherwise dragging the window's corner would pile up textures of every size on the way.
    if (software_ && !SDL_RectEquals(&screen, &screen_)) textures_.clear();
    screen_ = screen;

    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    SDL_RenderSetViewport(&renderer_, &screen_);
    draw(list.room, list.view);
    draw(list.overlay, {0, 0, list.overlay_size.x, list.overlay_size.y});
    SDL_RenderFlush(&renderer_);
    textures_.end_frame();
}

void Renderer::draw(std::span<const drawn::Command> commands, const Rect& shown) {
    x_ = Axis(shown.x, shown.width, screen_.w);
    y_ = Axis(shown.y, shown.height, screen_.h);
    for (const drawn::Command& command : commands) {
        if (!std::holds_alternative<drawn::Disc>(command)) fill_discs();
        std::visit([this](const auto& what) { draw(what); }, command);
    }
    fill_discs();
}

void Renderer::draw(const drawn::Image& image) {
    const Style& style = image.style;
    if (!style.shader_postion_x && !style.shader_postion && !style.shader_postion_down) return copy(image);

    const SDL_Rect clip = clip_of(style);
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(&renderer_, &clip);
    copy(image);
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

SDL_Rect Renderer::clip_of(const Style& style) const {
    const auto edge = [](const Axis& axis, std::optional<double> position, int otherwise) {
        return position ? std::clamp(axis.pixel(*position), 0, axis.pixels) : otherwise;
    };
    const int top = edge(y_, style.shader_postion_down, 0);
    return {0, top, edge(x_, style.shader_postion_x, x_.pixels),
            edge(y_, style.shader_postion, y_.pixels) - top};
}

void Renderer::copy(const drawn::Image& image) {
    const Picture& picture = *image.picture;
    const Style& style = image.style;
    const int x1 = x_.pixel(image.at.x - picture.origin.x * style.scale.x);
    const int y1 = y_.pixel(image.at.y - picture.origin.y * style.scale.y);
    const int x2 = x_.pixel(image.at.x + (picture.width - picture.origin.x) * style.scale.x);
    const int y2 = y_.pixel(image.at.y + (picture.height - picture.origin.y) * style.scale.y);
    const SDL_Rect target{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    if (SDL_RectEmpty(&target)) return;

    // Without a GPU, enlarging a picture each time costs several times as much as copying it.
    const bool enlarged = software_ && is_steady(style.scale);
    // Something as high as a backdrop is only widened: enlarging all of it would hold up its first frame.
    const bool by_rows = enlarged && style.angle == 0 && 2 * target.h > y_.pixels;
    const TextureCache::Entry& entry =
        textures_.get({.picture = &picture,
                       .frame = image.frame,
                       .width = enlarged ? target.w : picture.width,
                       .height = enlarged && !by_rows ? target.h : picture.height,
                       .mirrored = x2 < x1,
                       .upside_down = y2 < y1,
                       .white = style.shader_white});
    SDL_Texture* texture = entry.texture.get();
    const auto alpha = static_cast<Uint8>(std::lround(style.alpha * style.tint.alpha));
    const bool covers = entry.opaque && alpha == 255 && style.angle == 0;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureColorMod(texture, style.tint.red, style.tint.green, style.tint.blue);

    if (style.angle != 0) {
        const SDL_Point pivot{x_.pixel(image.at.x) - target.x, y_.pixel(image.at.y) - target.y};
        SDL_RenderCopyEx(&renderer_, texture, nullptr, &target, style.angle, &pivot, SDL_FLIP_NONE);
    } else if (by_rows) {
        copy_by_rows(texture, picture, target);
    } else if (enlarged) {
        SDL_RenderCopy(&renderer_, texture, nullptr, &target);
    } else {
        copy_stretched(texture, picture, target, clip_of(style));
    }
}

void Renderer::copy_by_rows(SDL_Texture* texture, const Picture& picture, const SDL_Rect& target) {
    for (int row = std::max(target.y, 0); row < std::min(target.y + target.h, y_.pixels); ++row) {
        const SDL_Rect from{0, pixel_under(row - target.y, target.h, picture.height), target.w, 1};
        const SDL_Rect to{target.x, row, target.w, 1};
        SDL_RenderCopy(&renderer_, texture, &from, &to);
    }
}

void Renderer::copy_stretched(SDL_Texture* texture, const Picture& picture, const SDL_Rect& target,
                              const SDL_Rect& clip) {
    for (const Slice& down : slices(picture.height, target.y, target.h, clip.y, clip.y + clip.h)) {
        for (const Slice& across : slices(picture.width, target.x, target.w, clip.x, clip.x + clip.w)) {
            const SDL_Rect from{across.from, down.from, across.count, down.count};
            const SDL_Rect to{across.to, down.to, across.length, down.length};
            if (!SDL_RectEmpty(&to)) SDL_RenderCopy(&renderer_, texture, &from, &to);
        }
    }
}

void Renderer::draw(const drawn::Text& text) {
    const Font& font = *text.font;
    const Style style{.scale = Vec2(font.scale, font.scale), .tint = text.colour};
    Vec2 at = text.top_left + font.glyphs->origin * font.scale;
    for (const char character : text.text) {
        if (character != ' ') copy({font.glyphs, font.glyph(character), at, style});
        at.x += font.advance(character);
    }
}

void Renderer::draw(const drawn::Rectangle& rectangle) {
    const int left = std::max(x_.pixel(rectangle.area.x), 0);
    const int right = std::min(x_.pixel(rectangle.area.right()), x_.pixels);
    const int top = std::max(y_.pixel(rectangle.area.y), 0);
    const int bottom = std::min(y_.pixel(rectangle.area.bottom()), y_.pixels);
    const std::optional<Circle>& hole = rectangle.shader_draw_circle_alpha;
    for (int row = top; row < bottom; ++row) {
        const auto [hole_left, hole_right] = hole ? chord(*hole, row) : std::pair{0, 0};
        if (hole_left < hole_right) {
            add_span(left, std::min(hole_left, right), row);
            add_span(std::max(hole_right, left), right, row);
        } else {
            add_span(left, right, row);
        }
    }
    fill_spans(rectangle.colour);
}

/// A wipe is hundreds of discs that cover each other many times over, so a run of discs of one colour
/// is gathered and only their union is filled.
void Renderer::draw(const drawn::Disc& disc) {
    if (disc_colour_ != disc.colour) fill_discs();
    disc_colour_ = disc.colour;
    disc_rows_.resize(y_.pixels);

    const Circle& circle = disc.circle;
    const int top = std::max(y_.pixel(circle.centre.y - circle.radius), 0);
    const int bottom = std::min(y_.pixel(circle.centre.y + circle.radius), y_.pixels);
    for (int row = top; row < bottom; ++row) unite(disc_rows_[row], chord(circle, row));
}

void Renderer::fill_discs() {
    if (!disc_colour_) return;
    for (int row = 0; row < std::ssize(disc_rows_); ++row) {
        for (const auto& [left, right] : disc_rows_[row]) add_span(left, right, row);
        disc_rows_[row].clear();
    }
    fill_spans(*std::exchange(disc_colour_, std::nullopt));
}

std::pair<int, int> Renderer::chord(const Circle& circle, int row) const {
    const double rise = (row + y_.shift + 0.5) / y_.scale - circle.centre.y;
    if (std::abs(rise) >= circle.radius) return {0, 0};
    const double half = std::sqrt(circle.radius * circle.radius - rise * rise);
    return {x_.pixel(circle.centre.x - half), x_.pixel(circle.centre.x + half)};
}

/// Rows with the same ends become one rectangle.
void Renderer::add_span(int left, int right, int row) {
    if (left >= right) return;
    if (!spans_.empty()) {
        SDL_Rect& last = spans_.back();
        if (last.x == left && last.w == right - left && last.y + last.h == row) {
            ++last.h;
            return;
        }
    }
    spans_.push_back({left, row, right - left, 1});
}

void Renderer::fill_spans(Colour colour) {
    if (spans_.empty()) return;
    SDL_SetRenderDrawBlendMode(&renderer_, colour.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, colour.red, colour.green, colour.blue, colour.alpha);
    SDL_RenderFillRects(&renderer_, spans_.data(), static_cast<int>(spans_.size()));
    spans_.clear();
}

}  // namespace driftpop
