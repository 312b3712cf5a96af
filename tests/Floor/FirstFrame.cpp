// Loaded ahead of SDL into a program that shows a window: when its first frame has been handed to the display, prints
// the monotonic clock and ends the program, so that a benchmark can time a launch from outside.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "first-frame %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stderr);
    _exit(0);
}
