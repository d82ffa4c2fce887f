// The yardstick of bench/window-frames.sh: a bare SDL window with the renderer the
// game's window asks for (accelerated, vsync, drawing straight into the back buffer,
// as the game's window backend does), clearing and presenting for a
// number of seconds, then printing the same frame-time report as skyfang
// --frame-stats. Whatever the display costs shows here too, so the game's figures can
// be read against it.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/FrameStats.hpp"

int main(int argc, char** argv) {
    double seconds = 10;
    int width = 1280, height = 720;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opt = argv[i];
        if (opt == "--seconds") seconds = std::atof(argv[i + 1]);
        else if (opt == "--width") width = std::atoi(argv[i + 1]);
        else if (opt == "--height") height = std::atoi(argv[i + 1]);
        else {
            std::cerr << "usage: skyfang-bare-window [--seconds S] [--width W] [--height H]\n";
            return 2;
        }
    }
    if (!(seconds > 0) || width < 1 || height < 1) {
        std::cerr << "skyfang-bare-window: seconds, width and height must be positive\n";
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "skyfang-bare-window: cannot start the video system: " << SDL_GetError() << "\n";
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* sdl =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdl) {
        std::cerr << "skyfang-bare-window: cannot open a window with a renderer: " << SDL_GetError() << "\n";
        return 2;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    std::cout << "bare window renderer: " << (info.name ? info.name : "?") << std::endl;
    skyfang::FrameStats stats;
    const auto begin = std::chrono::steady_clock::now();
    auto start = begin;
    for (bool running = true; running;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(sdl, 40, 60, 90, 255);
        SDL_RenderClear(sdl);
        SDL_RenderPresent(sdl);
        const auto now = std::chrono::steady_clock::now();
        stats.Add("bare", std::chrono::duration<double, std::milli>(now - start).count());
        start = now;
        if (std::chrono::duration<double>(now - begin).count() >= seconds) running = false;
    }
    stats.NoteMemory("bare", skyfang::FrameStats::ResidentMb());
    std::cout << stats.Report() << std::endl;
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
