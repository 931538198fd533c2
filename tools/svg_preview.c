/* svg_preview: rasterizes SVG files exactly as the game does (SDL2_image) and writes PNGs,
 * so art can be checked without starting the game.
 *   svg_preview OUT.png PX_PER_UNIT FILE.svg...   -> a contact sheet on a checkerboard
 * Build: cc tools/svg_preview.c -o /tmp/svg_preview $(pkg-config --cflags --libs sdl2 SDL2_image) */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s OUT.png PX_PER_UNIT FILE.svg...\n", argv[0]);
        return 2;
    }
    const double scale = atof(argv[2]) / 100.0; /* art is drawn at 100 px per world unit */
    const int count = argc - 3, cols = count < 4 ? count : 4, pad = 16;
    SDL_Surface* imgs[256] = {0};
    int cellW = 0, cellH = 0;
    for (int i = 0; i < count && i < 256; ++i) {
        SDL_RWops* rw = SDL_RWFromFile(argv[i + 3], "rb");
        SDL_Surface* probe = rw ? IMG_LoadSVG_RW(rw) : NULL;
        if (rw) SDL_RWclose(rw);
        if (!probe) {
            fprintf(stderr, "%s: %s\n", argv[i + 3], IMG_GetError());
            return 1;
        }
        int w = (int)(probe->w * scale + 0.5), h = (int)(probe->h * scale + 0.5);
        SDL_FreeSurface(probe);
        rw = SDL_RWFromFile(argv[i + 3], "rb");
        imgs[i] = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        if (w > cellW) cellW = w;
        if (h > cellH) cellH = h;
    }
    const int rows = (count + cols - 1) / cols;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cellW + pad) + pad, rows * (cellH + pad) + pad,
                                                        32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < sheet->h; y += 16)
        for (int x = 0; x < sheet->w; x += 16) {
            SDL_Rect r = {x, y, 16, 16};
            int dark = ((x / 16) + (y / 16)) % 2;
            SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, dark ? 200 : 230, dark ? 200 : 230, dark ? 200 : 230));
        }
    for (int i = 0; i < count && i < 256; ++i) {
        SDL_Rect dst = {pad + (i % cols) * (cellW + pad), pad + (i / cols) * (cellH + pad), 0, 0};
        SDL_SetSurfaceBlendMode(imgs[i], SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(imgs[i], NULL, sheet, &dst);
        SDL_FreeSurface(imgs[i]);
    }
    if (IMG_SavePNG(sheet, argv[1]) != 0) {
        fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(sheet);
    return 0;
}
