#pragma once

#include "engine/Graph/FlowGraph.h"

// The steps of the title scene's flow graph.
namespace Vektal {

class TitleScreenManager;

/// Holds the flow until the services are up and the player is loaded.
class WaitForTitleAction : public FlowUnit {
public:
    static void Describe(Fields<WaitForTitleAction>& fields);

    Routine Perform() override;

private:
    Ref<TitleScreenManager> m_titleScreenManager;
};

/// Sees to it that there is a player. Despite its name, `firstTime` is true for one who has been here before.
class CheckFirstTimeAction : public FlowUnit {
public:
    static constexpr std::string_view PlayerExistsKey = "PlayerExists";

    static void Describe(Fields<CheckFirstTimeAction>& fields);

    void Run() override;

private:
    Ref<TitleScreenManager> m_titleScreenManager;
    GraphValue<bool> m_firstTime;
};

/// Starts the hub's analytics, with the consent that the player gave.
class InitializeAnalyticsAction : public FlowUnit {
public:
    void Run() override;
};

class SendSignalAction : public FlowUnit {
public:
    static void Describe(Fields<SendSignalAction>& fields);

    void Run() override;

private:
    GraphValue<std::string> m_streamCategory;
    GraphValue<std::string> m_streamName;
};

class ShowAgeGateAction : public FlowUnit {
public:
    static void Describe(Fields<ShowAgeGateAction>& fields);

    void Run() override;

private:
    GraphValue<bool> m_ageGateShown;
};

class ShowConsentAction : public FlowUnit {
public:
    static void Describe(Fields<ShowConsentAction>& fields);

    void Run() override;

private:
    GraphValue<bool> m_consentShown;
};

/// Raises the session event with a text, which only a `FlowTextEvent` hears.
class InitSessionEvent : public FlowUnit {
public:
    static void Describe(Fields<InitSessionEvent>& fields);

    void Run() override;

private:
    GraphValue<std::string> m_initSession{"NotFirstTime"};
};

/// Hears the session event with a number, as the consent popup raises it.
class Trigger : public FlowEvent<int> {
public:
    static void Describe(Fields<Trigger>& fields);

    Trigger();
};

} // namespace Vektal
