/* icon_png: rasterizes one SVG at SIZE x SIZE pixels into a PNG, with the game's rasterizer.
 *   icon_png IN.svg SIZE OUT.png
 * Build: cc tools/icon_png.c -o /tmp/icon_png $(pkg-config --cflags --libs sdl2 SDL2_image) */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s IN.svg SIZE OUT.png\n", argv[0]);
        return 2;
    }
    const int size = atoi(argv[2]);
    if (size <= 0 || size > 4096) {
        fprintf(stderr, "icon_png: SIZE is 1 to 4096, not '%s'\n", argv[2]);
        return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* img = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : NULL;
    if (rw) SDL_RWclose(rw);
    if (!img) {
        fprintf(stderr, "%s: %s\n", argv[1], rw ? IMG_GetError() : SDL_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(img, argv[3]);
    SDL_FreeSurface(img);
    if (saved != 0) {
        fprintf(stderr, "%s: %s\n", argv[3], IMG_GetError());
        return 1;
    }
    return 0;
}
