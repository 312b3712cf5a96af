#pragma once

#include "engine/Core/Waits.h"

#include <optional>
#include <variant>

namespace Vektal {

namespace Detail {

template <class T>
struct TaskState : Completion {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskReturn {
    void return_value(T value) { state->value = std::move(value); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};
template <>
struct TaskReturn<void> {
    void return_void() const { state->value.emplace(); }
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

struct StartTask : std::suspend_always {
    void await_suspend(std::coroutine_handle<> self) const { Fiber::Create(self, {owner}, completion)->ResumeIfDue(); }
    ObjectId owner;
    std::shared_ptr<Completion> completion;
};

} // namespace Detail

/// The awaitable result of a service call. It starts at once, runs on the main thread, and goes on whether or not
/// anybody keeps or awaits it. Errors reach the awaiter; one that nobody sees is logged. A method's task is dropped
/// when its object is destroyed, but not when a node is merely deactivated.
/// Take parameters by value, and never write one as a capturing lambda.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskReturn<T> {
        template <class... Args>
        explicit promise_type(const Args&... args) : owner(Detail::OwnerAmong(args...)) {}

        Task get_return_object() { return Task(this->state); }
        Detail::StartTask initial_suspend() noexcept { return {{}, owner, this->state}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->error = std::current_exception(); }

        ObjectId owner;
    };

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : m_state(std::move(state)) {}

    [[nodiscard]] bool IsDone() const { return m_state->done; }
    [[nodiscard]] bool Succeeded() const { return IsDone() && m_state->value.has_value(); }
    /// The value of a task that is done; throws its error, or `TaskCancelled`.
    T Result() const {
        m_state->RethrowError();
        if (!m_state->value) {
            throw TaskCancelled();
        }
        if constexpr (!std::is_void_v<T>) {
            return *m_state->value;
        }
    }

    [[nodiscard]] bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) const { Detail::Fiber::Current().ParkUntil(waiter, m_state); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskState<T>> m_state;
};

/// Turns a callback into a task. Copies share one task; the first result wins and resumes the awaiters at once.
template <class T = void>
class TaskSource {
public:
    [[nodiscard]] Task<T> GetTask() const { return Task<T>(m_state); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (const auto state = m_state; !state->done) {
            state->value.emplace(std::forward<Value>(value)...);
            state->Finish();
        }
    }
    template <class Error>
    void SetError(Error error) const {
        if (const auto state = m_state; !state->done) {
            state->error = std::make_exception_ptr(std::move(error));
            state->Finish();
        }
    }

private:
    std::shared_ptr<Detail::TaskState<T>> m_state = std::make_shared<Detail::TaskState<T>>();
};

} // namespace Vektal
