/* bare_frame: the least an SDL2 program does to show one frame with sound ready, the yardstick for
 * the game's start-up: open video and an audio device, make a window and a renderer of the kind
 * the game makes (hidden and software-drawn headless, accelerated in a window), clear, present,
 * quit.
 *   bare_frame [--headless]
 * Build: cc bench/bare_frame.c -o bare_frame $(pkg-config --cflags --libs sdl2) */
#include <SDL.h>
#include <string.h>

int main(int argc, char** argv) {
    const int headless = argc > 1 && strcmp(argv[1], "--headless") == 0;
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(NULL, 0, &want, &have, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          headless ? SDL_WINDOW_HIDDEN : 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, headless ? SDL_RENDERER_SOFTWARE
                                                         : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : NULL;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x9E, 0xD8, 0xF0, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    if (audio) SDL_CloseAudioDevice(audio);
    SDL_Quit();
    return 0;
}
