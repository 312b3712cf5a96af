/*
 * Keeps the handler list of an event and copies it on write. Additions and removals here go
 * through `Edit`, which makes a new list if a dispatch still holds the old one, so that the
 * dispatch walks an unchanged snapshot. Handlers whose owners have died stay listed until the next
 * `Append` sweeps them out.
 */
#include "engine/Core/Event.h"

namespace Vektal::Detail {

namespace {

/// No method pointer has this for its second word.
constexpr std::uint64_t NumberedMark = ~std::uint64_t{0};

} // namespace

void EventBase::Remove(Subscription subscription) {
    const HandlerKey key{subscription.number, NumberedMark};
    std::erase_if(Edit(), [&](const auto& handler) { return handler->key == key; });
}

bool EventBase::HasHandlers() const {
    return m_handlers && std::ranges::any_of(*m_handlers, [](const auto& handler) { return IsAlive(handler->owner); });
}

void EventBase::Append(std::shared_ptr<Handler> handler, ObjectId owner, HandlerKey key) {
    if (owner == ObjectId{}) {
        throw std::logic_error("an event handler's owner must be an Object");
    }
    handler->owner = owner;
    handler->key = key;
    Handlers& handlers = Edit();
    std::erase_if(handlers, [](const auto& other) { return !IsAlive(other->owner); });
    handlers.push_back(std::move(handler));
}

Subscription EventBase::AppendNumbered(std::shared_ptr<Handler> handler, ObjectId owner) {
    // Numbers start at 1, so a default `Subscription` matches no handler.
    static std::uint64_t lastNumber = 0;
    Append(std::move(handler), owner, {++lastNumber, NumberedMark});
    return {lastNumber};
}

void EventBase::RemoveLast(ObjectId owner, HandlerKey key) {
    Handlers& handlers = Edit();
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->owner == owner && handler->key == key;
    });
    if (found != handlers.rend()) {
        // The base of a reverse iterator lies one past its element, hence the extra step: for a
        // match at index 2, `found.base()` is at 3 and the next one's base at 2.
        handlers.erase(std::next(found).base());
    }
}

void EventBase::RemoveOwner(ObjectId owner) {
    std::erase_if(Edit(), [&](const auto& handler) { return handler->owner == owner; });
}

EventBase::Handlers& EventBase::Edit() {
    if (!m_handlers) {
        m_handlers = std::make_shared<Handlers>();
    } else if (m_handlers.use_count() > 1) {
        // Copies the pointers only; both lists share the handlers themselves.
        m_handlers = std::make_shared<Handlers>(*m_handlers);
    }
    return *m_handlers;
}

} // namespace Vektal::Detail
