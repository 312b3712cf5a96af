/*
 * Schedules coroutines as fibers. Awaiting a `Wait` parks the current fiber with it, and
 * `ResumeDue` later resumes the fibers parked at that point whose wait is over. When a root
 * coroutine is done, its fiber destroys it and finishes the `Completion`, which resumes the
 * waiters at once; a fiber that is stopped only marks it done. Ended fibers stay in the shared
 * list, without a root, until `DropOrphans` or `DropAll` takes them out.
 */
#include "engine/Core/Fiber.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"

namespace Vektal {

namespace {

/// Frame times are sums of floats; without this, six frames of 1/60 s could fall just short of 0.1 s.
constexpr double TimeTolerance = 1e-5;

[[clang::no_destroy]] constinit std::vector<std::shared_ptr<Detail::Fiber>> fibers;
constinit Detail::Fiber* current = nullptr;

} // namespace

Detail::Wait NextFrame() {
    return {.frame = Time::Frame() + 1};
}

Detail::Wait EndOfFrame() {
    return {.point = Detail::ResumePoint::EndOfFrame};
}

Detail::Wait NextFixedStep() {
    return {.point = Detail::ResumePoint::FixedStep};
}

Detail::Wait Seconds(double seconds) {
    // The frame bound makes even a wait of 0 seconds last into a later frame. Begun at game time
    // 2.0, a wait of 0.1 s is over from 2.09999 on.
    return {.frame = Time::Frame() + 1, .gameTime = Time::Now() + seconds - TimeTolerance};
}

Detail::Wait RealSeconds(double seconds) {
    return {.frame = Time::Frame() + 1, .realTime = Time::RealSinceStartup() + seconds - TimeTolerance};
}

Detail::Wait Until(std::function<bool()> condition) {
    // There is no frame bound: if the condition holds already, `await_ready` lets the coroutine go
    // on without parking.
    return {.condition = std::move(condition)};
}

Detail::Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

namespace Detail {

Completion::~Completion() {
    if (error && !observed) {
        try {
            // Rethrown only to tell a cancellation, which stays silent, from an error to be
            // logged.
            std::rethrow_exception(error);
        } catch (const TaskCancelled&) { // NOLINT(bugprone-empty-catch): it is how a chain of tasks ends quietly
        } catch (...) {
            Log::CurrentException("a task");
        }
    }
}

void Completion::Finish() {
    // Set before the waiters are resumed, because the condition made in `ParkUntil` reads it.
    done = true;
    for (const auto& waiter : std::exchange(waiters, {})) {
        if (const auto fiber = waiter.lock()) {
            fiber->ResumeIfDue();
        }
    }
}

void Completion::RethrowError() {
    observed = true;
    if (error) {
        std::rethrow_exception(error);
    }
}

bool Wait::IsOver() const {
    return Time::Frame() >= frame && Time::Now() >= gameTime && Time::RealSinceStartup() >= realTime &&
           (!condition || condition());
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    Fiber::Current().Park(waiter, std::move(*this));
}

std::shared_ptr<Fiber> Fiber::Create(std::coroutine_handle<> root, std::vector<ObjectId> owners,
                                     std::shared_ptr<Completion> completion) {
    auto fiber = std::make_shared<Fiber>();
    fiber->m_root = fiber->m_next = root;
    fiber->m_owners = std::move(owners);
    fiber->m_completion = std::move(completion);
    fibers.push_back(fiber);
    return fiber;
}

Fiber& Fiber::Current() {
    // Valid only while a fiber is being resumed; at other times the pointer is null.
    return *current;
}

void Fiber::ResumeDue(ResumePoint point) {
    // The count is taken beforehand, so fibers created during this pass are left for a later one.
    // Access is by index because creating one can reallocate the list.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i) {
        if (fibers[i]->m_wait.point == point) {
            fibers[i]->ResumeIfDue();
        }
    }
}

void Fiber::DropOrphans() {
    // By index: destroying a coroutine's locals can start other fibers.
    for (std::size_t i = 0; i < fibers.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (fibers[i]->IsStopped()) {
            fibers[i]->Stop();
        }
    }
    std::erase_if(fibers, [](const auto& fiber) { return !fiber->m_root; });
}

void Fiber::DropAll() {
    // Destroying a coroutine's locals can start new fibers; they land in the emptied list and are
    // stopped in the next round.
    while (!fibers.empty()) {
        for (const auto& fiber : std::exchange(fibers, {})) {
            fiber->Stop();
        }
    }
}

void Fiber::Park(std::coroutine_handle<> waiter, Wait wait) {
    m_next = waiter;
    m_wait = std::move(wait);
}

void Fiber::ParkUntil(std::coroutine_handle<> waiter, const std::shared_ptr<Completion>& completion) {
    completion->waiters.push_back(weak_from_this());
    Park(waiter, Until([completion] { return completion->done; }));
}

void Fiber::ResumeIfDue() {
    // A running fiber is not suspended, and resuming it again would be undefined behaviour.
    if (m_running || IsStopped()) {
        return;
    }
    bool due = false;
    try {
        due = m_wait.IsOver();
    } catch (...) {
        Log::CurrentException("the condition that a routine waits for");
        Stop();
    }
    // Asked again because the condition itself may have stopped the fiber or destroyed an owner.
    if (due && !IsStopped()) {
        Resume();
    }
}

void Fiber::Stop() {
    m_stopped = true;
    // A running coroutine must not be destroyed under its own feet, so it is only marked here;
    // `Resume` calls `Stop` again once control comes back.
    if (!m_running && m_root) {
        End();
        // Its waiters notice at their next turn: they must not run in the middle of somebody's destruction.
        m_completion->done = true;
        m_completion.reset();
    }
}

bool Fiber::IsStopped() const {
    return m_stopped || !std::ranges::all_of(m_owners, IsAlive);
}

void Fiber::Resume() {
    // Resumptions can nest, so the outer fiber is put back afterwards.
    Fiber* const outer = std::exchange(current, this);
    // Cleared before resuming, since the coroutine stores its next wait while it runs.
    m_wait = {};
    m_running = true;
    m_next.resume();
    m_running = false;
    current = outer;

    if (m_root.done()) {
        End();
        std::exchange(m_completion, {})->Finish();
    } else if (IsStopped()) {
        Stop();
    }
}

void Fiber::End() {
    m_stopped = true;
    m_wait = {};
    // The member is emptied before the frame is destroyed, so a local's destructor that leads back
    // to `Stop` finds no root and cannot destroy it twice.
    std::exchange(m_root, {}).destroy();
}

} // namespace Detail
} // namespace Vektal
