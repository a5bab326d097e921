// The least that a game on SDL does at its start: a window, a renderer, a sound device and an empty picture.
// The benchmark holds the game's start-up time and memory against this program's.

#include <cstdio>
#include <fstream>

#include <SDL.h>

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fputs("usage: runewalk-bare WxH LOG\n", stderr);
        return EXIT_FAILURE;
    }

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        std::fprintf(stderr, "error: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const SDL_AudioSpec format{.freq = 44100, .format = AUDIO_F32SYS, .channels = 2, .samples = 512};
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_PauseAudioDevice(SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0), 0);

    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::ofstream(argv[2]) << "Ready\n";

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
    SDL_Quit();
}
