// bare_page.cpp: the yardstick for the page's start: the least a page built as the game's is
// (the same compiler, the same static SDL2 and SDL2_image from scripts/web) does to show one
// frame of art: a 1280x720 canvas with SDL's default renderer, one preloaded SVG rasterized and
// drawn in the first animation frame. bench/web_startup.py opens it side by side with the game.
// The page's clock at that frame is Module.firstFrameAt, as the game's page has it.
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <emscripten.h>

namespace {

struct Page {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

void firstFrame(void* arg) {
    const Page& page = *static_cast<const Page*>(arg);
    emscripten_cancel_main_loop(); // one frame is all it shows
    SDL_RWops* rw = SDL_RWFromFile("/box.svg", "rb");
    SDL_Surface* art = rw ? IMG_LoadSizedSVG_RW(rw, 100, 100) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Texture* tex = art ? SDL_CreateTextureFromSurface(page.renderer, art) : nullptr;
    if (!tex) {
        std::fprintf(stderr, "bare_page: %s\n", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawColor(page.renderer, 255, 244, 224, 255);
    SDL_RenderClear(page.renderer);
    const SDL_Rect at{640 - art->w / 2, 360 - art->h / 2, art->w, art->h};
    SDL_RenderCopy(page.renderer, tex, nullptr, &at);
    SDL_RenderPresent(page.renderer);
    EM_ASM({ Module.firstFrameAt = performance.now(); });
    SDL_DestroyTexture(tex);
    SDL_FreeSurface(art);
}

} // namespace

int main() {
    static Page page;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_page: %s\n", SDL_GetError());
        return 1;
    }
    page.window = SDL_CreateWindow("bare", 0, 0, 1280, 720, 0);
    page.renderer = page.window ? SDL_CreateRenderer(page.window, -1, 0) : nullptr;
    if (!page.renderer) {
        std::fprintf(stderr, "bare_page: %s\n", SDL_GetError());
        return 1;
    }
    emscripten_set_main_loop_arg(firstFrame, &page, 0, 0);
    return 0;
}
