#pragma once

#include "engine/Core/Node.h"

namespace Vektal {

/// A named broadcast, such as ("Audio", "StarsSound"), that code and scene data can both send and answer.
struct Signal {
    std::string category;
    std::string name;
    /// Empty for most signals.
    std::string value;
};

namespace Signals {

/// Raised for every signal, at once.
inline Event<Signal> SentEvent;

void Send(std::string category, std::string name, std::string value = {});
/// Calls `handler` for the signals of that category and name while `owner` lives. An empty name takes the whole
/// category.
Subscription Listen(const Object* owner, std::string category, std::string name, Event<Signal>::Function handler);

} // namespace Signals

/// Sends its signal when a button, an animation event or other data calls `Send`, or whenever it is enabled.
class SignalSender : public Component {
public:
    static void Describe(Fields<SignalSender>& fields);

    void OnEnable() override;
    void Send();
    /// Sends another name in the same category.
    void SendNamed(std::string name);

private:
    std::string m_category;
    std::string m_name;
    std::string m_value;
    bool m_sendOnEnable = false;
};

/// Answers a signal with calls written in data, while it is enabled. Without a name it hears its whole category.
class SignalReceiver : public Component {
public:
    static void Describe(Fields<SignalReceiver>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// Passes on the signal's value or, for a receiver of a whole category, its name.
    Event<std::string> ReceivedEvent;

private:
    std::string m_category;
    std::string m_name;
    Subscription m_subscription;
};

} // namespace Vektal
