// The yardstick for the game's start-up: a minimal SDL2 + SDL_ttf program that opens a window, draws one line of
// text and exits. bench/startup.sh runs it beside the game and compares time and peak memory.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string font = argc > 1 ? argv[1] : CRYPTA_ASSET_DIR "/Fonts/NotoSans-Regular.ttf";
    if(SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
    {
        std::fprintf(stderr, "minimal: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    TTF_Font* face = TTF_OpenFont(font.c_str(), 32);
    if(!renderer || !face)
    {
        std::fprintf(stderr, "minimal: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(face, "Crypta Miner", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, line);
    SDL_Rect where{100, 100, line->w, line->h};
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    TTF_CloseFont(face);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
