#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Math.h"
#include "engine/Core/Singleton.h"

namespace Vektal::Halvex {

enum class HalvexLogLevel { DISABLED, ERROR, WARNING, LOG };
DESCRIBE_ENUM(HalvexLogLevel, DISABLED, ERROR, WARNING, LOG);

/// The SDK's front end to the game's log: one level for all, a switch for each category, and the speaker's name as a
/// tag. It sits on the persistent "Halvex" node.
class HalvexLog : public Component, public Singleton<HalvexLog> {
public:
    static void Describe(Fields<HalvexLog>& fields);

    /// Registers the first log, which then watches for the gesture that calls `ForceLogging`.
    void Init();

    static void Log(const Object* source, std::string_view text);
    static void Warning(const Object* source, std::string_view text);
    /// Errors pass whatever the category's switch says.
    static void Error(const Object* source, std::string_view text);

    [[nodiscard]] std::string FormatText(const Object* source, std::string_view text) const;
    /// Lets everything through for the rest of the run.
    void ForceLogging();

    HalvexLogLevel logLevel = HalvexLogLevel::ERROR;
    Color highlight{1, 0.6f, 0};
    bool logAdvertising = false;
    bool logAnalytics = false;
    bool logGameConstants = false;
    bool logLiveOps = false;
    bool logLocalNotifications = false;
    bool logTransNotifications = false;
    /// Writes the tag as coloured rich text.
    bool isEditor = false;
    std::function<bool(const Object&)> isLogSourceIgnored;

private:
    static void Write(HalvexLogLevel level, const Object* source, std::string_view text);
    Routine WatchForOverride();
};

/// Tells the log beside it which switch belongs to which of the SDK's classes.
class HalvexLogSettings : public Component {
public:
    void Start() override;
    [[nodiscard]] bool CheckIfIgnored(const Object& source) const;

private:
    Ref<HalvexLog> m_logger;
};

} // namespace Vektal::Halvex
