/*
 * Issues the identities that handles are tested against and takes them back. A constructor takes a
 * slot off the free list with its current generation; expiry raises the generation, so ids already
 * given out stop matching, and frees the slot. Resets for per-run state are queued here too.
 */
#include "engine/Core/Object.h"

#include "engine/Core/PerRun.h"
#include "engine/Data/TypeInfo.h"

#include <cxxabi.h>

namespace Vektal {

namespace {
[[clang::no_destroy]] constinit std::vector<std::uint32_t> freeSlots;
[[clang::no_destroy]] constinit std::vector<std::function<void()>> perRunResets;
} // namespace

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(Detail::generations.size()));
        // Starts at 1, since generation 0 marks an empty id.
        Detail::generations.push_back(1);
    }
    m_instanceId = {freeSlots.back(), Detail::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // False on a second call, so the slot is not freed twice.
    if (IsAlive(m_instanceId)) {
        ++Detail::generations[m_instanceId.slot];
        freeSlots.push_back(m_instanceId.slot);
    }
}

std::string Object::ClassName() const {
    return Detail::ShortTypeName(typeid(*this));
}

ObjectId RunId() {
    static PerRun<Object> run;
    return run->InstanceId();
}

namespace Detail {

void ThrowDeadReference() {
    throw std::logic_error("a reference was used that is empty or whose object is destroyed");
}

std::string QualifiedTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    // "A::B<C::D>" gives "B<C::D>"; with no colon, npos + 1 is 0 and the whole name stays.
    const auto scope = name.rfind(':', name.find('<'));
    return name.substr(scope + 1);
}

void ResetWhenRunEnds(std::function<void()> reset) {
    perRunResets.push_back(std::move(reset));
}

void ResetPerRunState() {
    while (!perRunResets.empty()) {
        const auto reset = std::move(perRunResets.back());
        // Popped before the call, as a reset may add another.
        perRunResets.pop_back();
        reset();
    }
}

} // namespace Detail
} // namespace Vektal
