#pragma once

#include <glm/vec2.hpp>

#include <functional>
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

    /// `size` gives the window's size in points once SDL is up; the window's first frame is drawn at the size that it
    /// was made with, whatever it was resized to. Throws `GraphicsError`.
    explicit GlContext(Target target, const std::function<glm::ivec2()>& size = {});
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
