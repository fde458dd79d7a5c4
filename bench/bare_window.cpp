// The yardstick of the idle measure: a 540 x 960 window drawn once that then only waits for
// events, for the number of seconds given (default 10).

#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const Uint32 seconds = argc > 1 ? static_cast<Uint32>(std::atoi(argv[1])) : 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 0xF8, 0xE1, 0xEC, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const Uint32 end = SDL_GetTicks() + seconds * 1000;
    for (bool quit = false; !quit && SDL_GetTicks() < end;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_QUIT) quit = true;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
