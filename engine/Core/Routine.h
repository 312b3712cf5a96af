#pragma once

#include "engine/Core/Waits.h"

#include <utility>

namespace Vektal {

/// A routine that has been started. Tests false once it has ended; can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Detail::Fiber> fiber) : m_fiber(std::move(fiber)) {}

    [[nodiscard]] bool IsRunning() const { return m_fiber && !m_fiber->IsStopped(); }
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;

    [[nodiscard]] bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<Detail::Fiber> m_fiber;
};

/// A sequence spread over frames. It does nothing until it is given to `Component::StartRoutine` or awaited by
/// another, and then runs at once to its first wait. A method's routine never resumes after its object has died.
/// Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        template <class... Args>
        explicit promise_type(const Args&... args) : owner(Detail::OwnerAmong(args...)) {}

        struct ReturnToParent : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToParent final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        ObjectId owner;
        std::coroutine_handle<> parent;
        std::exception_ptr error;
        /// Where an outermost routine's errors are said to come from.
        Ref<const Object> runner;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs it until it ends or `runner` dies; with no runner, until the engine stops.
    RoutineHandle Start(const Object* runner = nullptr) &&;

    [[nodiscard]] bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) const;
    void await_resume() const;

private:
    friend class Component;

    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::shared_ptr<Detail::Fiber> MakeFiber(const Object* runner) &&;

    std::coroutine_handle<promise_type> m_handle;
};

} // namespace Vektal
