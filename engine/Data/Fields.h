/*
 * Implements the three kinds of described field: a data member, a getter and setter pair, and a
 * method. `Fields<T>` wraps each in an object behind the common `Field<Owner>` interface and
 * appends it to `m_list`. Through that interface `Apply` reads a value from data into the owner or
 * calls the method, while `GetNumbers` and `SetNumbers` move animatable values in and out as a
 * `Vec4`.
 */
#pragma once

#include "engine/Data/ReadValue.h"

// The members of `Fields`. Include this in the file that defines a `Describe`.
namespace Vektal {

namespace Detail {

// Whole numbers and `bool` count as arithmetic, so they can be animated too.
template <class Value>
concept Animatable = std::is_arithmetic_v<Value> || std::same_as<Value, Vec2> || std::same_as<Value, Color>;

// Unused places are filled with 0. A type that can't be animated compiles as well and gives
// `nullopt`, so `GetNumbers` needs no case of its own for it.
template <class Value>
std::optional<Vec4> ToNumbers([[maybe_unused]] const Value& value) {
    if constexpr (std::is_arithmetic_v<Value>) {
        return Vec4(static_cast<float>(value), 0, 0, 0);
    } else if constexpr (std::same_as<Value, Vec2>) {
        return Vec4(value, 0, 0);
    } else if constexpr (std::same_as<Value, Color>) {
        return Vec4(value.r, value.g, value.b, value.a);
    } else {
        return std::nullopt;
    }
}

// Whole numbers are rounded, not cut off: 2.6 becomes 3, and 2.5 does too, since `lround` takes
// halves away from zero. A `bool` turns true from 0.5 up.
template <Animatable Value>
Value FromNumbers(Vec4 numbers) {
    if constexpr (std::is_integral_v<Value>) {
        return static_cast<Value>(std::lround(numbers.x));
    } else if constexpr (std::is_floating_point_v<Value>) {
        return numbers.x;
    } else if constexpr (std::same_as<Value, Vec2>) {
        return {numbers.x, numbers.y};
    } else {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    }
}

// The casts from `Owner` to `T` are not checked at run time. A field may only be applied to an
// object that really is a `T`, which is why it has to be looked up through that object's own type.
template <class Owner, class T, class Value>
class MemberField final : public Field<Owner> {
public:
    MemberField(std::string_view name, Value T::* member) : Field<Owner>(name), m_member(member) {}

    void Apply(Owner& owner, const Data& value, const LoadContext& context) const override {
        ReadValue(value, static_cast<T&>(owner).*m_member, context);
    }
    std::optional<Vec4> GetNumbers(const Owner& owner) const override {
        return ToNumbers(static_cast<const T&>(owner).*m_member);
    }
    void SetNumbers([[maybe_unused]] Owner& owner, [[maybe_unused]] Vec4 numbers) const override {
        if constexpr (Animatable<Value>) {
            static_cast<T&>(owner).*m_member = FromNumbers<Value>(numbers);
        }
    }

private:
    Value T::* m_member;
};

// The getter's return type, stripped of reference and const, decides both what is read from the
// data and whether the property can be animated. Each change goes through the setter, so its side
// effects happen.
template <class Owner, class T, class Getter, class Setter>
class PropertyField final : public Field<Owner> {
public:
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

    PropertyField(std::string_view name, Getter getter, Setter setter)
        : Field<Owner>(name), m_getter(getter), m_setter(setter) {}

    void Apply(Owner& owner, const Data& value, const LoadContext& context) const override {
        std::invoke(m_setter, static_cast<T&>(owner), ReadAs<Value>(value, context));
    }
    std::optional<Vec4> GetNumbers(const Owner& owner) const override {
        return ToNumbers(std::invoke(m_getter, static_cast<const T&>(owner)));
    }
    void SetNumbers([[maybe_unused]] Owner& owner, [[maybe_unused]] Vec4 numbers) const override {
        if constexpr (Animatable<Value>) {
            std::invoke(m_setter, static_cast<T&>(owner), FromNumbers<Value>(numbers));
        }
    }

private:
    Getter m_getter;
    Setter m_setter;
};

template <class Owner, class T, class Result, class... Args>
class MethodField final : public Field<Owner> {
public:
    MethodField(std::string_view name, Result (T::*method)(Args...)) : Field<Owner>(name), m_method(method) {}

    // A method without parameters ignores the value, and one with a parameter has the whole value
    // read as that type. The method's result is dropped.
    [[nodiscard]] bool IsMethod() const override { return true; }
    void Apply(Owner& owner, [[maybe_unused]] const Data& value,
               [[maybe_unused]] const LoadContext& context) const override {
        (static_cast<T&>(owner).*m_method)(ReadAs<std::remove_cvref_t<Args>>(value, context)...);
    }

private:
    Result (T::*m_method)(Args...);
};

} // namespace Detail

template <class T>
template <class B>
void Fields<T>::Base() {
    static_assert(std::derived_from<T, B> && std::derived_from<B, Object>,
                  "a plain struct lists inherited fields itself");
    Detail::RunDescribe(&B::Describe, m_list);
}

// For an inherited member `Class` is deduced as the base that declares it; the pointer then
// converts to a member of `T`.
template <class T>
template <class Value, class Class>
void Fields<T>::Add(std::string_view name, Value Class::* member) {
    m_list.emplace_back(std::make_unique<Detail::MemberField<Owner, T, Value>>(name, member));
}

template <class T>
template <class Getter, class Setter>
void Fields<T>::Property(std::string_view name, Getter getter, Setter setter) {
    m_list.emplace_back(std::make_unique<Detail::PropertyField<Owner, T, Getter, Setter>>(name, getter, setter));
}

template <class T>
template <class Result, class Class, class... Args>
void Fields<T>::Method(std::string_view name, Result (Class::*method)(Args...)) {
    // `Apply` has a single value to hand over, so there is nothing to fill a second parameter
    // from.
    static_assert(sizeof...(Args) <= 1);
    m_list.emplace_back(std::make_unique<Detail::MethodField<Owner, T, Result, Args...>>(name, method));
}

} // namespace Vektal
