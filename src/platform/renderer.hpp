#pragma once

#include <span>
#include <vector>

#include "engine/draw_list.hpp"
#include "platform/texture_cache.hpp"

namespace driftpop {

/// The largest area with the proportions of `shape` that fits in the middle of `space`.
Rect fit(Vec2 shape, Vec2 space);

/// Shows draw lists through an SDL renderer, which must outlive it.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, std::span<const Colour> palette);

    /// Fills the whole output: the picture keeps its proportions, between black bars if need be.
    void draw(const DrawList& list);
    /// For when the graphics device has lost them.
    void forget_textures() { textures_.clear(); }

private:
    /// Maps one axis of the room or the overlay to screen pixels.
    struct Axis {
        Axis() = default;
        Axis(double start, double length, int screen_pixels);

        /// Whatever shares an edge in the room shares it on the screen, so tiles show no seams.
        int pixel(double position) const;

        double scale = 1;
        int shift = 0;
        int pixels = 0;
    };

    void draw(std::span<const drawn::Command> commands, const Rect& shown);
    void draw(const drawn::Image& image);
    void draw(const drawn::Rectangle& rectangle);
    void draw(const drawn::Disc& disc);
    void draw(const drawn::Text& text);

    void copy(const drawn::Image& image);
    void copy_by_rows(SDL_Texture* texture, const Picture& picture, const SDL_Rect& target);
    void copy_stretched(SDL_Texture* texture, const Picture& picture, const SDL_Rect& target,
                        const SDL_Rect& clip);
    SDL_Rect clip_of(const Style& style) const;

    /// The screen columns [first, second) that a circle covers in one screen row.
    std::pair<int, int> chord(const Circle& circle, int row) const;
    void fill_discs();
    void add_span(int left, int right, int row);
    void fill_spans(Colour colour);

    SDL_Renderer& renderer_;
    TextureCache textures_;
    bool software_;
    SDL_Rect screen_{};
    Axis x_;
    Axis y_;
    std::vector<SDL_Rect> spans_;
    /// For each screen row, the columns that the discs not yet filled cover, as separate stretches.
    std::vector<std::vector<std::pair<int, int>>> disc_rows_;
    std::optional<Colour> disc_colour_;
};

}  // namespace driftpop
