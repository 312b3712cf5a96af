#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Math.h"

#include <bitset>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>

namespace Vektal {

class Data;

/// What node paths in data are relative to. Both are null in a data asset.
struct LoadContext {
    /// The node under which the value is written.
    Node* node = nullptr;
    /// The top of the file in which it is written; "/A/B" starts here.
    Node* fileRoot = nullptr;
};

/// One named field, property or method of a described class, reached through its root class `Owner`.
template <class Owner>
class Field {
public:
    explicit Field(std::string_view name) : m_name(name) {}
    virtual ~Field() = default;

    [[nodiscard]] std::string_view Name() const { return m_name; }
    [[nodiscard]] virtual bool IsMethod() const { return false; }
    /// Sets the field to `value`, or calls the method with it.
    virtual void Apply(Owner& owner, const Data& value, const LoadContext& context) const = 0;

    /// For animation: a bool, number, `Vec2` or `Color` as up to four numbers. Empty for any other type.
    [[nodiscard]] virtual std::optional<Vec4> GetNumbers(const Owner& /*owner*/) const { return std::nullopt; }
    virtual void SetNumbers(Owner& /*owner*/, Vec4 /*numbers*/) const {}

private:
    std::string_view m_name;
};

template <class Owner>
using FieldList = std::vector<std::unique_ptr<const Field<Owner>>>;

/// What the engine knows of an `Object` class: how to make one, and what data may set on it.
struct TypeInfo {
    [[nodiscard]] const Field<Object>* FindField(std::string_view fieldName) const;
    [[nodiscard]] const Field<Object>* FindMethod(std::string_view methodName) const;

    std::string name;
    std::unique_ptr<Object> (*create)() = nullptr;
    bool isComponent = false;
    std::bitset<StepCount> steps;
    FieldList<Object> fields;
};

/// What a class's `Describe` is given. The members are in Fields.h, which only `Describe`'s own file needs.
template <class T>
class Fields {
public:
    using Owner = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;

    explicit Fields(FieldList<Owner>& list) : m_list(list) {}

    /// Takes in the fields of a base class.
    template <class B>
    void Base();
    template <class Value, class Class>
    void Add(std::string_view name, Value Class::* member);
    /// A field that goes through a setter. The setter also runs before `Awake`, and on a prefab's template.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter getter, Setter setter);
    /// A method that buttons, animation events and other data may call. It takes no argument, or one.
    template <class Result, class Class, class... Args>
    void Method(std::string_view name, Result (Class::*method)(Args...));

private:
    FieldList<Owner>& m_list;
};

namespace Detail {

/// With its namespaces, such as "Vektal::Halvex::IAM".
std::string QualifiedTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);
void DescribeComponent(FieldList<Object>& list);

/// Calls a `Describe`, which may be an inherited one, for the class that declares it.
template <class Declarer, class Owner>
void RunDescribe(void (*describe)(Fields<Declarer>&), FieldList<Owner>& list) {
    Fields<Declarer> fields(list);
    describe(fields);
}

template <class T>
std::bitset<StepCount> OverriddenSteps() {
    // An inherited callback still has the type of `Component`'s; a private override fails the test too.
    using Inherited = void (Component::*)();
    std::bitset<StepCount> steps;
    steps[static_cast<int>(Step::FixedUpdate)] =
        !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
    steps[static_cast<int>(Step::Update)] = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    steps[static_cast<int>(Step::Animate)] = !requires { requires std::same_as<decltype(&T::Animate), Inherited>; };
    steps[static_cast<int>(Step::LateUpdate)] =
        !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    return steps;
}

} // namespace Detail

template <std::derived_from<Object> T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = [] {
        TypeInfo info;
        info.name = Detail::ShortTypeName(typeid(T));
        info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        if constexpr (std::derived_from<T, Component>) {
            info.isComponent = true;
            info.steps = Detail::OverriddenSteps<T>();
            Detail::DescribeComponent(info.fields);
        }
        if constexpr (requires { &T::Describe; }) {
            Detail::RunDescribe(&T::Describe, info.fields);
        }
        return info;
    }();
    return type;
}

} // namespace Vektal
