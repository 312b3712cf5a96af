#pragma once

#include "engine/Core/Math.h"
#include "engine/Render/Gpu/GlContext.h"

#include <chrono>

union SDL_Event;

namespace Vektal {

class Engine;
class Sprite;

/// The game's window and its main loop. Make it before the engine, so that it outlives it.
class Window {
public:
    /// Without a size it is portrait, and as tall as suits the display. Throws `GraphicsError`.
    Window(const std::string& title, std::optional<Vec2> size);

    /// Shows it, and makes it the running engine's screen and host.
    void Open(const Sprite& icon);
    /// Steps and draws until the window is closed, the process is told to end, or the game asks to quit.
    void Run(Engine& engine);

    /// Shows a message in a dialog of its own, and waits until the player closes it. For why the game cannot go on,
    /// where no one may see its standard error.
    static void Tell(const std::string& title, const std::string& message);

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event, Engine& engine);
    void SetIcon(const Sprite& icon);
    void UpdateScreenSize();
    void Widen();
    /// Picks the swap interval that comes nearest to the target frame rate on the window's display.
    void UpdateFrameRate();

    GlContext m_context;
    /// A window that was given no size turns landscape, once, when a scene allows a wide screen.
    bool m_mayWiden;
    float m_pixelsPerPoint = 1;
    int m_targetFrameRate = 0;
    Clock::duration m_shortestFrame{};
};

} // namespace Vektal
