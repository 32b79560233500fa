// Writes the game's icon as a PNG file, for the desktop entry.

#include <SDL_image.h>

#include <cstdio>

#include "platform/icon.hpp"

int main(int argc, char** argv) {
    if (argc == 2 && IMG_SavePNG(driftpop::paint_icon().get(), argv[1]) == 0) return 0;
    std::fprintf(stderr, "%s\n", argc == 2 ? SDL_GetError() : "usage: driftpop-icon FILE.png");
    return 1;
}
