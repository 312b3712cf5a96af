/*
 * Broadcasts signals through one shared event, SentEvent, and leaves the choosing to the
 * listeners: each subscription made by Listen wraps its handler in a filter. SignalSender and
 * SignalReceiver put the two ends within reach of scene data. Nothing here stores a signal, so a
 * receiver must be enabled before it is sent.
 */
#include "engine/UI/Signals.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void Signals::Send(std::string category, std::string name, std::string value) {
    SentEvent.InvokeSafely({std::move(category), std::move(name), std::move(value)});
}

Subscription Signals::Listen(const Object* owner, std::string category, std::string name,
                             Event<Signal>::Function handler) {
    return SentEvent.Add(owner, [category = std::move(category), name = std::move(name),
                                 handler = std::move(handler)](const Signal& signal) {
        // The category must match exactly, even an empty one; only the name can be a wildcard.
        if (signal.category == category && (name.empty() || signal.name == name)) {
            handler(signal);
        }
    });
}

void SignalSender::Describe(Fields<SignalSender>& fields) {
    fields.Add("category", &SignalSender::m_category);
    fields.Add("name", &SignalSender::m_name);
    fields.Add("value", &SignalSender::m_value);
    fields.Add("sendOnEnable", &SignalSender::m_sendOnEnable);
    fields.Method("Send", &SignalSender::Send);
    fields.Method("SendNamed", &SignalSender::SendNamed);
}

void SignalSender::OnEnable() {
    if (m_sendOnEnable) {
        Send();
    }
}

void SignalSender::Send() {
    SendNamed(m_name);
}

void SignalSender::SendNamed(std::string name) {
    Signals::Send(m_category, std::move(name), m_value);
}

void SignalReceiver::Describe(Fields<SignalReceiver>& fields) {
    fields.Add("category", &SignalReceiver::m_category);
    fields.Add("name", &SignalReceiver::m_name);
    fields.Add("onReceived", &SignalReceiver::ReceivedEvent);
}

void SignalReceiver::OnEnable() {
    m_subscription = Signals::Listen(this, m_category, m_name, [this](const Signal& signal) {
        // For ("Audio", "StarsSound") with the value "on", a receiver with that name passes "on",
        // and one without a name passes "StarsSound".
        ReceivedEvent.Invoke(m_name.empty() ? signal.name : signal.value);
    });
}

void SignalReceiver::OnDisable() {
    // The subscription is tied to the receiver's life, not to its being enabled; without this,
    // each enabling would add another handler.
    Signals::SentEvent.Remove(m_subscription);
}

} // namespace Vektal
