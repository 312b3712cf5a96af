#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Task.h"

namespace Vektal::Halvex {

/// Requests for the publisher's gateway that wait in the preferences, across restarts, until it has accepted them.
class PostQueue : public Component {
public:
    /// The setting that makes the personal-data classes say what they do.
    [[nodiscard]] static bool IsLoggingEnabled();
    /// The address of one of the gateway's operations.
    [[nodiscard]] static std::string GatewayUrl(std::string_view operation);

    virtual void Add(const std::string& json);
    void Remove(const std::string& json);
    [[nodiscard]] const std::vector<std::string>& Entries() const { return m_entries; }

protected:
    struct LogTexts {
        /// What the lines about a request begin with.
        std::string_view request;
        std::string_view received;
    };

    explicit PostQueue(LogTexts texts) : m_texts(texts) {}

    void Load(std::string prefsKey);
    Task<> Post(std::string entry);
    void PostAll();

    std::string m_endpoint;

private:
    void Save() const;

    LogTexts m_texts;
    std::string m_prefsKey;
    std::vector<std::string> m_entries;
};

/// The queue of ordinary events. From `Init` on, it posts all that it holds every half minute.
class EventStore : public PostQueue {
public:
    static constexpr double BatchSendDelaySeconds = 30;

    EventStore() : PostQueue({"[HLVXG PII]\nPII request", "[HLVXG PII]\nPII request received."}) {}

    void Init(std::string prefsKey, std::string endpoint);

private:
    Routine SendForever();

    RoutineHandle m_sending;
};

/// The queue of sweepstakes entries. Each is posted when it is added, and those that failed at the next `Init`.
class SweepsEntrySender : public PostQueue {
public:
    SweepsEntrySender()
        : PostQueue({"[HLVXG Sweeps]\nSweepstakes entry request", "[HLVXG Sweeps]\nSweepstakes entry received."}) {}

    void Awake() override { Load("HLVXG_SWEEPS"); }
    void Init(bool isSandboxEnvironment);
    void Add(const std::string& json) override;
};

} // namespace Vektal::Halvex
