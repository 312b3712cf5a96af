/*
 * Runs the tweens. Each handle shares a `TweenState` with the `running` list, which keeps the
 * tween going when no handle is left. `AdvanceAll` moves each state on by the frame's time, and a
 * state ends by completing, by being killed or with its target. Ended states stay in the list,
 * skipped, until `AdvanceAll` removes them.
 */
#include "engine/Tween/Tween.h"

#include "engine/Core/PerRun.h"
#include "engine/Core/Task.h"
#include "engine/Core/Time.h"

namespace Vektal {

struct Detail::TweenState {
    [[nodiscard]] bool IsPlaying() const { return !ended && IsAlive(target); }

    void Advance() {
        if (!IsAlive(target)) {
            End();
            return;
        }
        elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (elapsed < delay) {
            return;
        }
        // Counted in loops: with a delay of 1 and 2 seconds a loop, 6 seconds elapsed give 2.5,
        // the middle of loop number 2. A length of zero completes as soon as the delay is over.
        const double played = seconds > 0 ? (elapsed - delay) / seconds : 0;
        if (seconds <= 0 || (loops != Tween::Forever && played >= loops)) {
            Complete();
            return;
        }
        const double loop = std::floor(played);
        Show(static_cast<long long>(loop), static_cast<float>(played - loop));
    }

    void Complete() {
        if (!IsPlaying()) {
            return;
        }
        // Marked first, so that a setter or the callback may kill or start tweens on the same target.
        ended = true;
        // Shows the end of the last loop. For a ping-pong of 2 that is loop number 1, which runs
        // backwards, so it ends at its start value. An endless tween ends as if in its first loop.
        Show(std::max(loops - 1, 0), 1);
        if (onComplete) {
            std::exchange(onComplete, nullptr)();
        }
        End();
    }

    void Kill() {
        // Without `apply` nothing has been shown yet, so there is nothing to settle. The 1 goes in
        // directly, past easing and ping-pong.
        if (IsPlaying() && settleWhenKilled && apply) {
            ended = true;
            apply(1);
        }
        End();
    }

    void End() {
        ended = true;
        onComplete = nullptr;
        // Taken out before the result is set, so that a repeated `End` resumes nobody twice.
        if (const auto waiting = std::exchange(awaited, std::nullopt)) {
            waiting->SetResult();
        }
    }

    void Show(long long loop, float t) {
        // The first showing comes after the delay, and later loops reuse the same `apply` with its
        // starting value.
        if (!apply) {
            apply = begin();
        }
        if (loopType == LoopType::PingPong && loop % 2 == 1) {
            t = 1 - t;
        }
        // A curve that is set replaces the easing, and its whole length is stretched over one
        // loop.
        apply(curve.IsEmpty() ? Eased(ease, t) : curve.Evaluate(t * curve.EndTime()));
    }

    ObjectId target;
    float seconds = 0;
    float delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool settleWhenKilled = false;
    bool ended = false;
    Tween::Begin begin;
    Tween::Apply apply;
    std::function<void()> onComplete;
    std::optional<TaskSource<>> awaited;
};

namespace {

using Detail::TweenState;

PerRun<std::vector<std::shared_ptr<TweenState>>> running;

/// Those that `visit` itself starts are left out.
template <class Visit>
void ForEachTween(Visit visit) {
    auto& tweens = *running;
    // An index and a fixed count, because `visit` may start tweens, and growing the list would
    // invalidate iterators. The states themselves don't move.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        if (TweenState& tween = *tweens[index]; !tween.ended) {
            visit(tween);
        }
    }
}

void ForEachTweenOf(const Object* target, void (TweenState::*action)()) {
    ForEachTween([id = IdOf(target), action](TweenState& tween) {
        if (tween.target == id) {
            (tween.*action)();
        }
    });
}

} // namespace

Tween::Tween(const Object* target, float seconds, Begin begin) : m_state(std::make_shared<TweenState>()) {
    m_state->target = IdOf(target);
    m_state->seconds = seconds;
    m_state->begin = std::move(begin);
    running->push_back(m_state);
}

Tween Tween::SetEase(Ease ease) const {
    m_state->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    m_state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    m_state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 plays once, a negative one forever.
    m_state->loops = count < 0 ? Forever : std::max(count, 1);
    m_state->loopType = type;
    return *this;
}

Tween Tween::SetUnscaled() const {
    m_state->unscaled = true;
    return *this;
}

Tween Tween::SettleWhenKilled() const {
    m_state->settleWhenKilled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    m_state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return m_state && m_state->IsPlaying();
}

void Tween::Kill() const {
    // The copy keeps the state alive even if a callback destroys this handle.
    if (const auto state = m_state; state && !state->ended) {
        state->Kill();
    }
}

void Tween::Complete() const {
    if (const auto state = m_state) {
        state->Complete();
    }
}

void Tween::await_suspend(std::coroutine_handle<> waiter) const {
    // Several waiters share one source. `m_state` is set here, as a default handle is already
    // ready and never suspends.
    if (!m_state->awaited) {
        m_state->awaited.emplace();
    }
    m_state->awaited->GetTask().await_suspend(waiter);
}

void Tweens::Kill(const Object* target) {
    ForEachTweenOf(target, &TweenState::Kill);
}

void Tweens::Complete(const Object* target) {
    ForEachTweenOf(target, &TweenState::Complete);
}

bool Tweens::IsTweening(const Object* target) {
    return std::ranges::any_of(
        *running, [id = IdOf(target)](const auto& tween) { return tween->target == id && tween->IsPlaying(); });
}

void Tweens::AdvanceAll() {
    ForEachTween([](TweenState& tween) {
        // An exception ends only the tween that threw it; the others still advance.
        try {
            tween.Advance();
        } catch (...) {
            Log::CurrentException("a tween");
            tween.End();
        }
    });
    // Done after the pass, as removing during it would shift the indices.
    std::erase_if(*running, [](const auto& tween) { return tween->ended; });
}

} // namespace Vektal
