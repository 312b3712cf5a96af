/*
 * Passes control between nested routines that share one fiber. Awaiting a routine records the
 * caller as its parent, pushes its owner on the fiber and jumps into it; its end pops the owner
 * and jumps back. An error travels the same way, stored in the promise and rethrown in the caller.
 */
#include "engine/Core/Routine.h"

#include "engine/Core/Log.h"

namespace Vektal {

void RoutineHandle::Stop() const {
    // A copy: the routine's own locals may hold this handle.
    if (const auto fiber = m_fiber) {
        fiber->Stop();
    }
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiter) const {
    // m_fiber is not null here: await_ready lets only a running routine be waited for.
    Detail::Fiber::Current().ParkUntil(waiter, m_fiber->Result());
}

std::coroutine_handle<>
Routine::promise_type::ReturnToParent::await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
    const std::coroutine_handle<> parent = self.promise().parent;
    // An outermost routine has no caller to jump to, so control returns to whoever resumed it.
    if (!parent) {
        return std::noop_coroutine();
    }
    // A nested routine may have destroyed its own object; its caller goes on if the caller's still lives.
    Detail::Fiber& fiber = Detail::Fiber::Current();
    fiber.PopOwner();
    return fiber.IsStopped() ? std::noop_coroutine() : parent;
}

void Routine::promise_type::unhandled_exception() {
    if (parent) {
        // Kept for await_resume, which throws it again at the caller's co_await.
        error = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const TaskCancelled&) { // NOLINT(bugprone-empty-catch): what it waited for is gone, and so is it
    } catch (...) {
        Log::CurrentException(runner ? "a routine of " + runner->DebugName() : "a routine");
    }
}

Routine::~Routine() {
    if (m_handle) {
        m_handle.destroy();
    }
}

RoutineHandle Routine::Start(const Object* runner) && {
    const auto fiber = std::move(*this).MakeFiber(runner);
    fiber->ResumeIfDue();
    return RoutineHandle(fiber);
}

std::shared_ptr<Detail::Fiber> Routine::MakeFiber(const Object* runner) && {
    // Empties this Routine, so that its destructor no longer destroys the frame.
    const auto root = std::exchange(m_handle, {});
    root.promise().runner = runner;
    return Detail::Fiber::Create(root, {runner != nullptr ? runner->InstanceId() : RunId(), root.promise().owner},
                                 std::make_shared<Detail::Completion>());
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) const {
    Detail::Fiber& fiber = Detail::Fiber::Current();
    m_handle.promise().parent = parent;
    fiber.PushOwner(m_handle.promise().owner);
    // A stopped fiber enters nothing: the caller stays suspended.
    if (fiber.IsStopped()) {
        return std::noop_coroutine();
    }
    return m_handle;
}

void Routine::await_resume() const {
    if (m_handle.promise().error) {
        std::rethrow_exception(m_handle.promise().error);
    }
}

} // namespace Vektal
