#pragma once

#include "engine/Core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vektal {

/// Thrown at whoever awaits a task whose owner was destroyed. Left uncaught, it quietly ends the awaiter too.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("the task's owner was destroyed") {}
};

namespace Detail {

class Fiber;

/// The points in a frame at which waiting coroutines are resumed.
enum class ResumePoint { FixedStep, Update, EndOfFrame };

/// How a routine or task ended, shared between it and those who wait for it.
struct Completion {
    Completion() = default;
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    /// Logs an error that nobody looked at.
    ~Completion();

    /// Marks it done and resumes the waiters.
    void Finish();
    void RethrowError();

    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::vector<std::weak_ptr<Fiber>> waiters;
};

/// What a coroutine waits for. The functions in Waits.h make these.
struct [[nodiscard]] Wait {
    ResumePoint point = ResumePoint::Update;
    std::int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition{};

    [[nodiscard]] bool IsOver() const;

    [[nodiscard]] bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}
};

/// One running routine (with those nested in it) or task. The scheduler keeps it until it ends or is stopped.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    /// Takes over `root`, due to run at once. It is dropped as soon as one of `owners` dies.
    static std::shared_ptr<Fiber> Create(std::coroutine_handle<> root, std::vector<ObjectId> owners,
                                         std::shared_ptr<Completion> completion);
    static Fiber& Current();
    static void ResumeDue(ResumePoint point);
    /// Destroys the fibers whose owners are dead, while those owners' memory still stands.
    static void DropOrphans();
    static void DropAll();

    void Park(std::coroutine_handle<> waiter, Wait wait);
    void ParkUntil(std::coroutine_handle<> waiter, const std::shared_ptr<Completion>& completion);
    void ResumeIfDue();
    /// Safe from inside the fiber itself, which then ends at its next wait.
    void Stop();

    /// Brackets a nested routine, whose object must outlive it just as the fiber's owner must.
    void PushOwner(ObjectId owner) { m_owners.push_back(owner); }
    void PopOwner() { m_owners.pop_back(); }

    [[nodiscard]] bool IsStopped() const;
    [[nodiscard]] const std::shared_ptr<Completion>& Result() const { return m_completion; }

private:
    void Resume();
    void End();

    std::coroutine_handle<> m_root;
    std::coroutine_handle<> m_next;
    std::vector<ObjectId> m_owners;
    std::shared_ptr<Completion> m_completion;
    Wait m_wait;
    bool m_running = false;
    bool m_stopped = false;
};

/// A member coroutine of an `Object` belongs to that object; any other belongs to the run.
inline ObjectId OwnerAmong() {
    return RunId();
}
template <class First, class... Rest>
ObjectId OwnerAmong(const First& first, const Rest&... /*rest*/) {
    if constexpr (std::derived_from<First, Object>) {
        return first.InstanceId();
    } else {
        return RunId();
    }
}

} // namespace Detail
} // namespace Vektal
