#pragma once

#include "engine/Core/Log.h"
#include "engine/Core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Vektal {

/// Identifies a lambda handler, for `Event::Remove`.
struct Subscription {
    std::uint64_t number = 0;
};

namespace Detail {

/// What tells two handlers of one owner apart: a method's bytes, or a subscription's number.
using HandlerKey = std::array<std::uint64_t, 2>;

template <class Method>
HandlerKey KeyOf(Method method) {
    static_assert(sizeof method <= sizeof(HandlerKey));
    HandlerKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
}

/// The bookkeeping of `Event`, which does not depend on its argument types.
class EventBase {
public:
    void Remove(Subscription subscription);
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        RemoveOwner(IdOf(owner));
    }
    void Clear() { m_handlers.reset(); }
    [[nodiscard]] bool HasHandlers() const;

protected:
    struct Handler {
        virtual ~Handler() = default;
        ObjectId owner;
        HandlerKey key{};
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void Append(std::shared_ptr<Handler> handler, ObjectId owner, HandlerKey key);
    Subscription AppendNumbered(std::shared_ptr<Handler> handler, ObjectId owner);
    void RemoveLast(ObjectId owner, HandlerKey key);

    /// Copied before a change whenever a dispatch still holds it.
    std::shared_ptr<Handlers> m_handlers;

private:
    void RemoveOwner(ObjectId owner);
    Handlers& Edit();
};

} // namespace Detail

/// A multicast event. Handlers run in subscription order over a snapshot: one removed during a dispatch
/// still runs in it, one whose owner is destroyed never runs again. The same handler may be added twice.
template <class... Args>
class Event : public Detail::EventBase {
public:
    using Function = std::function<void(const Args&...)>;

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(Make([owner, method](const Args&... args) { (owner->*method)(args...); }), IdOf(owner),
               Detail::KeyOf(method));
    }
    template <class Owner>
    Subscription Add(const Owner* owner, Function function) {
        return AppendNumbered(Make(std::move(function)), IdOf(owner));
    }
    /// A handler that stays until it is removed or the engine stops.
    Subscription Add(Function function) { return AppendNumbered(Make(std::move(function)), RunId()); }

    using EventBase::Remove;
    /// Removes the latest matching subscription, if there is one.
    template <class Owner, class Method>
    void Remove(const Owner* owner, Method method) {
        RemoveLast(IdOf(owner), Detail::KeyOf(method));
    }

    /// An exception skips the remaining handlers and reaches the caller.
    void Invoke(const Args&... args) const {
        ForEach([&](const Function& function) { function(args...); });
    }
    /// An exception is logged and the remaining handlers run.
    void InvokeSafely(const Args&... args) const {
        ForEach([&](const Function& function) {
            try {
                function(args...);
            } catch (...) {
                Log::CurrentException("an event handler");
            }
        });
    }

private:
    struct TypedHandler final : Handler {
        Function function;
    };

    static std::shared_ptr<Handler> Make(Function function) {
        auto handler = std::make_shared<TypedHandler>();
        handler->function = std::move(function);
        return handler;
    }

    template <class Call>
    void ForEach(Call call) const {
        if (const auto snapshot = m_handlers) {
            for (const auto& handler : *snapshot) {
                if (IsAlive(handler->owner)) {
                    call(static_cast<const TypedHandler&>(*handler).function);
                }
            }
        }
    }
};

/// Wraps a callback so that it does nothing once `owner` is destroyed.
template <class Owner, class Function>
auto WhileAlive(const Owner* owner, Function function) {
    return [id = IdOf(owner), function = std::move(function)](auto&&... args) mutable {
        if (IsAlive(id)) {
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace Vektal
