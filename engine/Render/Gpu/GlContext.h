#pragma once

#include <stdexcept>

struct SDL_Window;

namespace Vektal {

/// There is no display, or no OpenGL ES 3. The message is a sentence for the player.
struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An SDL window, hidden at first, whose OpenGL ES 3 context is current for as long as this lives. One at a time.
class GlContext {
public:
    enum class Target { Display, Offscreen };

    /// Throws `GraphicsError`.
    explicit GlContext(Target target);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    [[nodiscard]] static bool Exists();
    [[nodiscard]] SDL_Window* Window() const { return m_window; }

private:
    void Close();

    SDL_Window* m_window = nullptr;
};

} // namespace Vektal
