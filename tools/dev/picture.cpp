#include <fmt/format.h>

#include <algorithm>

#include "baked/pictures.hpp"
#include "dev/commands.hpp"
#include "dev/offscreen.hpp"
#include "dev/room_marks.hpp"
#include "dev/session.hpp"
#include "engine/canvas.hpp"

namespace driftpop::command {
namespace {

constexpr double cover_opacity = 0.5;
/// Backdrops are made for one view. Behind an area higher than this there is only their colour.
constexpr double highest_backdrop = 256;  // units

/// The room without its controller, which would suspend what is far away, and with its layers
/// emptied, so that no instance draws a cover over what it hides.
std::shared_ptr<const RoomData> laid_bare(RoomData room) {
    std::erase_if(room.placements,
                  [](const Placement& placed) { return placed.kind->name() == "camera_controll"; });
    for (LayerData& layer : room.layers) layer = {.name = layer.name};
    return std::make_shared<const RoomData>(std::move(room));
}

Colour average_colour(const Picture& picture) {
    int red = 0, green = 0, blue = 0, count = 0;
    for (const int index : std::span(picture.pixels, picture.width * picture.height)) {
        if (index == 0) continue;
        red += palette()[index].red;
        green += palette()[index].green;
        blue += palette()[index].blue;
        ++count;
    }
    const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / std::max(count, 1)); };
    return {mean(red), mean(green), mean(blue)};
}

void draw_layer(Canvas& canvas, LayerData layer) {
    if (layer.backdrop && !layer.repeat_vertically) {
        layer.follow.y = 1;  // in the game, the camera carries it along
        if (canvas.visible().height > highest_backdrop) layer.backdrop = nullptr;
    }
    canvas.layer({.data = &layer, .offset = layer.offset}, {}, layer.drawn_by_room ? 1 : cover_opacity);
}

void draw_room(Canvas& canvas, Room& room, std::vector<LayerData> layers) {
    std::ranges::stable_sort(layers, std::greater{}, &LayerData::depth);
    const auto first_cover =
        std::stable_partition(layers.begin(), layers.end(), std::mem_fn(&LayerData::drawn_by_room));
    const auto farthest = std::ranges::find_if(layers, [](const LayerData& layer) { return layer.backdrop; });
    constexpr Colour plain_sky{0x9a, 0xad, 0xd1};
    canvas.rectangle(canvas.visible(),
                     farthest == layers.end() ? plain_sky : average_colour(*farthest->backdrop));

    std::vector<Instance*> instances = room.awake_instances();
    std::erase_if(instances, [](const Instance* instance) { return !instance->visible; });
    std::ranges::stable_sort(instances, std::greater{}, &Instance::depth);
    auto layer = layers.begin();
    for (Instance* instance : instances) {
        while (layer != first_cover && layer->depth >= instance->depth) draw_layer(canvas, *layer++);
        if (instance->is_awake()) instance->draw(canvas);
    }
    while (layer != layers.end()) draw_layer(canvas, *layer++);
}

}  // namespace

void picture(const PictureRequest& request) {
    const Assets assets;
    const auto data = load_room_argument(assets, request.room);
    const Rect room_area{0, 0, data->size.x, data->size.y};
    const Rect area = request.crop.value_or(room_area);
    if (area.width < 1 || area.height < 1) throw std::runtime_error("--crop: the area is empty");
    if (!room_area.contains(area.corner()) || !room_area.contains(area.corner() + area.size())) {
        throw std::runtime_error(fmt::format("--crop: the area reaches out of the room, which is {} by {}",
                                             room_area.width, room_area.height));
    }

    // Many things take up their first pose only in their first step.
    Session session(assets, {.room = laid_bare(*data)});
    session.frame();
    Room& room = session.room();
    room.wake_all();
    room.view = area;

    DrawList list{.view = area, .overlay_size = area.size() * request.scale};
    Canvas scene(&list.room, area, 0);
    draw_room(scene, room, data->layers);
    // Coins and the like come in with a white flash, which would hide what they are.
    for (drawn::Command& command : list.room) {
        if (auto* image = std::get_if<drawn::Image>(&command)) image->style.shader_white = false;
    }
    draw_room_marks(list, room, request.marks ? Marks::all : Marks::start_only);

    Offscreen screen(list.overlay_size, palette());
    screen.draw(list);
    screen.save_png(request.file);
}

}  // namespace driftpop::command
