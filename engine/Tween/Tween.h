#pragma once

#include "engine/Core/Event.h"
#include "engine/Tween/Curve.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace Vektal {

namespace Detail {
struct TweenState;
}

enum class LoopType { Restart, PingPong };

/// A handle to a running change, made by the functions in Tweens.h. The change goes on whether or not the handle is
/// kept, also on an inactive node, and ends with its target. The default handle is one that has ended.
/// Awaiting it resumes when it ends for any reason.
class Tween {
public:
    /// Shows the eased progress, from 0 to 1.
    using Apply = std::function<void(float)>;
    /// Called once the delay is over, so that it can read the starting value then.
    using Begin = std::function<Apply()>;

    static constexpr int Forever = -1;

    Tween() = default;
    Tween(const Object* target, float seconds, Begin begin);

    // Settings, chained right after the tween is made.

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all; each way of a ping-pong counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    /// Shows its end value even when it is killed: for wobbles, which must leave no offset behind.
    Tween SettleWhenKilled() const;
    /// Not called when it is killed or its target dies.
    Tween OnComplete(std::function<void()> callback) const;
    template <class Owner>
    Tween OnComplete(const Owner* owner, std::function<void()> callback) const {
        return OnComplete(WhileAlive(owner, std::move(callback)));
    }

    /// True during its delay too.
    [[nodiscard]] bool IsPlaying() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end and calls the completion callback.
    void Complete() const;

    [[nodiscard]] bool await_ready() const { return !IsPlaying(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<Detail::TweenState> m_state;
};

namespace Tweens {

/// Kills, or completes, every tween whose target is exactly this node or component.
void Kill(const Object* target);
void Complete(const Object* target);
[[nodiscard]] bool IsTweening(const Object* target);
/// The engine calls this once a frame.
void AdvanceAll();

} // namespace Tweens
} // namespace Vektal
