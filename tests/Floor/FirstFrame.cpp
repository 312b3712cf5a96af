// Loaded ahead of SDL into a program that shows a window: when its first frame has been handed to the display, prints
// the monotonic clock and ends the program, so that a benchmark can time a launch from outside. With
// BLIMKS_FIRST_FRAME_PICTURE naming a file, it first writes the frame there as a binary PPM.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

void SavePicture(SDL_Window* window, const char* file) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::FILE* out = std::fopen(file, "wb");
    if (out == nullptr) {
        return;
    }
    std::fprintf(out, "P6 %d %d 255\n", width, height);
    // GL counts rows from the bottom.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            std::fwrite(&pixels[(static_cast<std::size_t>(y) * width + x) * 4], 1, 3, out);
        }
    }
    std::fclose(out);
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (const char* file = std::getenv("BLIMKS_FIRST_FRAME_PICTURE")) {
        SavePicture(window, file);
    }
    swap(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "first-frame %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stderr);
    _exit(0);
}
