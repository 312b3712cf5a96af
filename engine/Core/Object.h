#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vektal {

/// Names one object for ever: the slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
    [[nodiscard]] std::uint64_t Value() const { return std::uint64_t{generation} << 32U | slot; }
};

namespace Detail {
[[clang::no_destroy]] inline constinit std::vector<std::uint32_t> generations;
[[noreturn]] void ThrowDeadReference();
} // namespace Detail

inline bool IsAlive(ObjectId id) {
    return id.generation != 0 && Detail::generations[id.slot] == id.generation;
}

/// Anything that a `Ref` can point to and that can own event handlers and tasks: nodes, components,
/// data assets, graph actions and plain services. A copy is a new object with its own identity.
class Object {
public:
    Object();
    Object(const Object& /*other*/) : Object() {}
    Object& operator=(const Object& /*other*/) { return *this; } // NOLINT(*self-assignment)
    virtual ~Object();

    [[nodiscard]] ObjectId InstanceId() const { return m_instanceId; }
    [[nodiscard]] bool IsDestroyed() const { return !IsAlive(m_instanceId); }
    /// The most derived class's name, without namespaces.
    [[nodiscard]] std::string ClassName() const;
    /// How the log refers to this object.
    [[nodiscard]] virtual std::string DebugName() const { return ClassName(); }

private:
    friend class Lifecycle;

    /// Turns every handle false now, ahead of the destructor.
    void Expire();

    ObjectId m_instanceId;
};

/// The id of the object behind a pointer to a class or to one of its interfaces.
template <class T>
ObjectId IdOf(const T* pointer) {
    const Object* object = nullptr;
    if constexpr (std::derived_from<T, Object>) {
        object = pointer;
    } else {
        object = dynamic_cast<const Object*>(pointer);
    }
    return object != nullptr ? object->InstanceId() : ObjectId{};
}

/// The owner of whatever has no other: it is alive from the engine's start to its stop.
ObjectId RunId();

/// A handle that tests false once its target is destroyed; `->` on a dead one throws.
/// Keep a `Ref` in members and across `co_await`. A raw pointer is good until the end of the frame.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_id(IdOf(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.Get()), m_id(other.Id()) {}

    [[nodiscard]] T* Get() const { return IsAlive(m_id) ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!IsAlive(m_id)) {
            Detail::ThrowDeadReference();
        }
        return *m_target;
    }

    /// The target as another class or interface; null if it is none, or is gone.
    template <class U>
    [[nodiscard]] U* As() const {
        return dynamic_cast<U*>(Get());
    }
    [[nodiscard]] ObjectId Id() const { return m_id; }

    /// Two handles compare by identity, dead or alive, so they can be keys.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_id == other.Id();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* m_target = nullptr;
    ObjectId m_id;
};

} // namespace Vektal

template <class T>
struct std::hash<Vektal::Ref<T>> {
    std::size_t operator()(const Vektal::Ref<T>& ref) const noexcept { return ref.Id().Value(); }
};
