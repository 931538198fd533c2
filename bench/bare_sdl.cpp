// bare_sdl.cpp: the yardstick for start-up: the least an SDL2 program does to show one frame of
// art and text with sound ready, as such a program is usually written — SDL2 with its image, font
// and mixer libraries, a 1280x720 window with SDL's default renderer, the audio device open, one
// SVG, one line of text, one present, exit. bench/startup.sh runs it side by side with the game.
//   bare_sdl [FILE.svg [WIDTH HEIGHT]]   (default: the demo box at 100 x 100)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    const char* svg = argc > 1 ? argv[1] : "assets/art/demo/box.svg";
    const int w = argc > 3 ? std::atoi(argv[2]) : 100, h = argc > 3 ? std::atoi(argv[3]) : 100;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 || TTF_Init() != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_RWops* rw = SDL_RWFromFile(svg, "rb");
    SDL_Surface* art = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/andika/Andika-Regular.ttf", 43);
    SDL_Surface* line =
        font ? TTF_RenderUTF8_Blended(font, "Drag the box onto the mat", SDL_Color{74, 59, 82, 255})
             : nullptr;
    if (!renderer || !art || !line) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* artTex = SDL_CreateTextureFromSurface(renderer, art);
    SDL_Texture* lineTex = SDL_CreateTextureFromSurface(renderer, line);
    SDL_SetRenderDrawColor(renderer, 255, 244, 224, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect artAt{640 - art->w / 2, 360 - art->h / 2, art->w, art->h}, lineAt{640 - line->w / 2, 40, line->w, line->h};
    SDL_RenderCopy(renderer, artTex, nullptr, &artAt);
    SDL_RenderCopy(renderer, lineTex, nullptr, &lineAt);
    SDL_RenderPresent(renderer);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first-frame %lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);

    SDL_DestroyTexture(lineTex);
    SDL_DestroyTexture(artTex);
    SDL_FreeSurface(line);
    SDL_FreeSurface(art);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
