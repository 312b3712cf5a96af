/*
 * Runs the desktop window: it sizes the window, feeds SDL's events to the input queue and the
 * engine, and paces the frames. `Open` must come before `Run`, since it sets the host, the screen
 * size and the frame pacing that the loop relies on. Each round of `Run` empties the event queue,
 * steps the engine, draws, swaps, and sleeps if the swap returned early. Changes of size, display
 * or target frame rate refresh `m_pixelsPerPoint` and `m_shortestFrame` between frames.
 */
#include "engine/Window/Window.h"

#include "engine/Core/Engine.h"
#include "engine/Render/Rendering.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Sprite.h"
#include "engine/System/Application.h"
#include "engine/Util/Strings.h"
#include "engine/Window/SdlHost.h"
#include "engine/Window/SdlInput.h"

#include <SDL.h>

#include <thread>

namespace Vektal {
namespace {

/// The limiter is for drivers that ignore vsync; it must not hold back those that honour it.
constexpr double LimiterShare = 0.97;
/// Of the display's free height, which must also hold the title bar.
constexpr float DisplayShare = 0.92f;
constexpr glm::ivec2 SmallestSize{216, 384};
constexpr int PausedPollMilliseconds = 100;
/// In characters, which are bytes for most of the game's languages.
constexpr size_t DialogLineLength = 60;

constexpr Vec2 WideShape{16, 9};

// Gives the largest size of this shape that fits in the share of the display. With 1920 by 1040
// free and a shape of 16:9, the ratios are 110.4 and 106.3; the smaller one wins and gives 1700 by
// 956.
Vec2 SizeForDisplay(Vec2 shape) {
    // The preset size stands in when SDL cannot tell the display's bounds.
    SDL_Rect free{0, 0, SmallestSize.x, SmallestSize.y};
    SDL_GetDisplayUsableBounds(0, &free);
    const Vec2 ratio = Vec2(free.w, free.h) * DisplayShare / shape;
    return glm::floor(shape * std::min(ratio.x, ratio.y));
}

} // namespace

Window::Window(const std::string& title, std::optional<Vec2> size)
    : m_context(GlContext::Target::Display,
                [&] { return glm::ivec2(size.value_or(SizeForDisplay(Screen::ReferenceSize))); }),
      m_mayWiden(!size) {
    // `Input` lets the first finger act as the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();

    SDL_Window* window = m_context.Window();
    SDL_SetWindowTitle(window, title.c_str());
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::Open(const Sprite& icon) {
    Application::SetHost(std::make_unique<SdlHost>());
    SetIcon(icon);
    SDL_ShowWindow(m_context.Window());
    UpdateScreenSize();
    UpdateFrameRate();
}

void Window::Tell(const std::string& title, const std::string& message) {
    // Some desktops' dialogs break no lines of their own.
    std::string wrapped;
    size_t lineLength = 0;
    for (const std::string& word : Strings::Split(message, ' ', Strings::EmptyParts::Remove)) {
        // The 1 is the space before the word. After 55 characters a word of 4 still fits, and one
        // of 5 starts a new line. A word longer than the limit is not broken and gets a line of
        // its own.
        if (lineLength > 0 && lineLength + 1 + word.size() > DialogLineLength) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr);
}

void Window::Run(Engine& engine) {
    Clock::time_point lastFrame = Clock::now();
    while (!Engine::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event, engine);
        }
        if (Engine::IsPaused()) {
            // Without an event to fill, SDL leaves what arrives in the queue, so the polling loop
            // above handles it in the next round. The wait keeps a paused game from spinning.
            SDL_WaitEventTimeout(nullptr, PausedPollMilliseconds);
            continue;
        }
        // The game may change its target at any time, so it is compared before each frame.
        if (m_targetFrameRate != Application::TargetFrameRate()) {
            UpdateFrameRate();
        }
        // The order matters: the exchange uses up the one chance to widen, so it may run only once
        // a wide screen is allowed.
        if (Screen::IsWideAllowed() && std::exchange(m_mayWiden, false)) {
            Widen();
        }
        const Clock::time_point now = Clock::now();
        // The exchange hands over the previous frame's start and stores this one. Paused rounds do
        // not get here, so the first step after a pause receives the whole gap.
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        Rendering::DrawToWindow();
        SDL_GL_SwapWindow(m_context.Window());
        // Once the first frame is up (the boot screen, which stays for a while), the shaders that the frames after
        // it draw with are built, so that none of those frames waits for one.
        Rendering::PrepareSetups();
        // Counted from the start of the frame, so this returns at once when the swap has already
        // waited long enough.
        std::this_thread::sleep_until(now + m_shortestFrame);
    }
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    if (std::optional<InputEvent> input = TranslateInput(event, m_pixelsPerPoint)) {
        Input::Queue(std::move(*input));
    } else if (event.type == SDL_QUIT) {
        // SIGINT and SIGTERM arrive this way too.
        Engine::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize();
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateFrameRate();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            engine.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            engine.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Once the focus is gone, releases of held keys and buttons may go to another window,
            // so a cancel is queued in their place.
            Input::Queue(InputEvents::Cancel{});
            engine.SetFocused(false);
            break;
        default:
            break;
        }
    }
}

void Window::SetIcon(const Sprite& icon) {
    Bitmap bitmap = icon.ToBitmap();
    // The surface borrows the bitmap's pixels, so `bitmap` must live until the surface is freed.
    // SDL keeps its own copy for the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 0,
                                                              bitmap.width * Bitmap::Channels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_context.Window(), surface);
    SDL_FreeSurface(surface);
}

void Window::UpdateScreenSize() {
    glm::ivec2 pixels;
    int pointsAcross = 1;
    SDL_GL_GetDrawableSize(m_context.Window(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(m_context.Window(), &pointsAcross, nullptr);
    m_pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(pointsAcross);
    Screen::SetWindowSize(pixels);
}

void Window::Widen() {
    const glm::ivec2 points = SizeForDisplay(WideShape);
    SDL_SetWindowSize(m_context.Window(), points.x, points.y);
    SDL_SetWindowPosition(m_context.Window(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // The size event is not polled until the next round, and the frame about to be stepped needs
    // the new size.
    UpdateScreenSize();
}

void Window::UpdateFrameRate() {
    m_targetFrameRate = Application::TargetFrameRate();
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_context.Window()), &mode);
    // SDL reports 0 when the rate is unknown; the target then stands in, and the interval becomes
    // 1.
    const double refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : m_targetFrameRate;
    // Number of display refreshes for each frame: 144 Hz with a target of 60 gives 2.4, rounded to
    // 2, so 72 frames a second. A target above the refresh rate still gives 1.
    const double interval = std::max(1.0, std::round(refreshRate / m_targetFrameRate));
    if (SDL_GL_SetSwapInterval(static_cast<int>(interval)) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    // For 30 frames on a 60 Hz display this is 0.97 * 2 / 60, or 32.3 ms, just under the true
    // 33.3. It keeps to the chosen interval even where the driver accepted only 1.
    m_shortestFrame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(LimiterShare * interval / refreshRate));
}

} // namespace Vektal
