// The yardstick for the game's idle cost in a window: a bare SDL2 program that opens a window of the game's size
// with the renderer the game asks for (accelerated, vsync) and clears and presents every frame until it is told
// to quit (SIGTERM or closing the window). bench/idle.sh measures its CPU beside the game's in the same run.

#include <SDL2/SDL.h>

#include <cstdio>

int main()
{
    if(SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "bare_vsync: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("bare vsync", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if(!renderer)
    {
        std::fprintf(stderr, "bare_vsync: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::fprintf(stderr, "bare_vsync: renderer %s\n", info.name ? info.name : "?");
    unsigned long frames = 0;
    for(bool running = true; running;)
    {
        SDL_Event event;
        while(SDL_PollEvent(&event))
            if(event.type == SDL_QUIT)
                running = false;
        SDL_SetRenderDrawColor(renderer, 20, 24, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        ++frames;
    }
    std::fprintf(stderr, "bare_vsync: %lu frames presented\n", frames);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
