#include "engine/Render/Gpu/GlContext.h"

#include <SDL.h>

namespace Vektal {
namespace {

constexpr int FirstWindowSide = 64;
constexpr const char* DriversWithoutWayland = "x11,kmsdrm";

/// Left to itself, SDL falls back on drivers that show nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") == nullptr &&
           (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

} // namespace

GlContext::GlContext(Target target, const std::function<glm::ivec2()>& size) {
    if (target == Target::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL turns a signal into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Trying a Wayland that is not there prints an error of its own.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversWithoutWayland, SDL_HINT_DEFAULT);
    }
    // Through EGL: without a driver, GLX ends the process instead of failing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (target == Target::Display && FellBackToNoDisplay())) {
        Close();
        throw GraphicsError("There is no display to open a window on.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    const glm::ivec2 points = size ? size() : glm::ivec2(FirstWindowSide);
    m_window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window == nullptr || SDL_GL_CreateContext(m_window) == nullptr) {
        const std::string reason = SDL_GetError();
        Close();
        throw GraphicsError(fmt::format("The graphics driver does not offer OpenGL ES 3.0 ({}).", reason));
    }
}

GlContext::~GlContext() {
    Close();
}

bool GlContext::Exists() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentContext() != nullptr;
}

void GlContext::Close() {
    if (Exists()) {
        SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Vektal
