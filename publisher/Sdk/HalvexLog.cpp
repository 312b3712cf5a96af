/*
 * Filters and tags the SDK's messages before they reach the game's log. The static calls meet in
 * Write, which checks the level, then asks the filter that HalvexLogSettings installs in its
 * Start, and formats what is left with the speaker's tag. The filter looks the speaker's class up
 * in a table that pairs class names with the switches of HalvexLog. Init also forwards the
 * messages of the constants, and either a setting or a touch gesture can turn every switch on.
 */
#include "publisher/Sdk/HalvexLog.h"

#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Input/Input.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Rounding.h"
#include "engine/Util/Strings.h"
#include "services/Constants/ConstantsLog.h"
#include "services/Constants/GameConstants.h"

namespace Vektal::Halvex {
namespace {

/// The numbers of fingers to hold down, one after the other.
constexpr std::array ForceLoggingSequence{4, 3, 2, 3, 4};
// The gesture counts only while the game clock is below this, so a sequence begun late may run out
// of time.
constexpr double GestureWindowSeconds = 60;
// Fingers do not land in the same frame. Waiting this long before counting keeps the first of four
// from being read as a lone finger, which would reset the sequence.
constexpr double GestureSampleSeconds = 0.2;

/// By name, because some of the classes belong to features above this layer.
constexpr std::array<std::pair<std::string_view, bool HalvexLog::*>, 12> Categories{{
    {"Advertising", &HalvexLog::logAdvertising},
    {"AdService", &HalvexLog::logAnalytics},
    {"Analytics", &HalvexLog::logAnalytics},
    {"GameConstants", &HalvexLog::logGameConstants},
    {"IAM", &HalvexLog::logLiveOps},
    {"SwrveMessageListener", &HalvexLog::logLiveOps},
    {"SwrveButtonListener", &HalvexLog::logLiveOps},
    {"SwrvePushNotificationListener", &HalvexLog::logLiveOps},
    {"Deeplinks", &HalvexLog::logLiveOps},
    {"LocalNotifications", &HalvexLog::logLocalNotifications},
    {"TransactionalManager", &HalvexLog::logTransNotifications},
    {"TransactionalNotification", &HalvexLog::logTransNotifications},
}};

/// The type as the SDK names it: "Halvex.IAM" for `Vektal::Halvex::IAM`.
std::string TypeNameOf(const Object& source) {
    std::string name = Detail::QualifiedTypeName(typeid(source));
    if (name.starts_with("Vektal::")) {
        name.erase(0, std::string_view("Vektal::").size());
    }
    return Strings::Replace(name, "::", ".");
}

/// A component is shown as its node's name with its type in brackets, and the SDK's own node, "Halvex", drops out:
/// "Halvex (Halvex.IAM)" becomes "Halvex.IAM".
std::string TagOf(const Object* source) {
    if (source == nullptr) {
        return "Halvex";
    }
    std::string shown = TypeNameOf(*source);
    // Anything that is not a component, or has no node, keeps its bare type name.
    if (const auto* component = dynamic_cast<const Component*>(source); component != nullptr && component->GetNode()) {
        shown = fmt::format("{} ({})", component->GetNode()->Name(), shown);
    }
    return Strings::Replace(Strings::Replace(shown, "Halvex (", ""), ")", "");
}

// Expects channels from 0 to 1, which give two digits each: the default highlight of 1, 0.6, 0
// becomes 255, 153, 0 and so "FF9900". A channel above 1 can yield a third digit and break the
// colour tag.
std::string ToHex(Color color) {
    constexpr float Full = 255;
    return fmt::format("{:02X}{:02X}{:02X}", RoundToInt(color.r * Full), RoundToInt(color.g * Full),
                       RoundToInt(color.b * Full));
}

} // namespace

void HalvexLog::Describe(Fields<HalvexLog>& fields) {
    fields.Add("logLevel", &HalvexLog::logLevel);
    fields.Add("highlight", &HalvexLog::highlight);
    fields.Add("logAdvertising", &HalvexLog::logAdvertising);
    fields.Add("logAnalytics", &HalvexLog::logAnalytics);
    fields.Add("logGameConstants", &HalvexLog::logGameConstants);
    fields.Add("logLiveOps", &HalvexLog::logLiveOps);
    fields.Add("logLocalNotifications", &HalvexLog::logLocalNotifications);
    fields.Add("logTransNotifications", &HalvexLog::logTransNotifications);
}

void HalvexLog::Init() {
    if (Instance() != nullptr) {
        return;
    }
    SetInstance(this);
    // Whatever is not an error is passed on at the LOG level, warnings included, so it shows only
    // when logLevel is LOG and the switch for GameConstants is on.
    ConstantsLog::MessageEvent.Add(this, [](LogLevel level, const std::string& text) {
        if (level != LogLevel::Error) {
            Log(GameConstants::Instance(), text);
        } else if (GameConstants::ConstantsLoaded()) {
            Error(GameConstants::Instance(), text);
        } else {
            // Mostly complaints about early reads, which are all that a player who is offline can make.
            Vektal::Log::Write(LogLevel::Warning, text);
        }
    });
    if (Settings::GetBool("publisher.logEverything")) {
        ForceLogging();
    } else {
        StartRoutine(WatchForOverride());
    }
}

void HalvexLog::Log(const Object* source, std::string_view text) {
    Write(HalvexLogLevel::LOG, source, text);
}

void HalvexLog::Warning(const Object* source, std::string_view text) {
    Write(HalvexLogLevel::WARNING, source, text);
}

void HalvexLog::Error(const Object* source, std::string_view text) {
    Write(HalvexLogLevel::ERROR, source, text);
}

void HalvexLog::Write(HalvexLogLevel level, const Object* source, std::string_view text) {
    const HalvexLog* log = Instance();
    if (log == nullptr) {
        Vektal::Log::Warning("HalvexLog is being called, but instance is null.");
        return;
    }
    // The levels are ordered from DISABLED, 0, to LOG, 3, and a message passes if its level is not
    // above logLevel. With the default ERROR, 1, a WARNING, 2, is dropped; with DISABLED even
    // errors are.
    if (log->logLevel < level) {
        return;
    }
    if (level == HalvexLogLevel::ERROR) {
        // A message without a source belongs to no category and passes, as does every message sent
        // before the filter is installed.
        Vektal::Log::Write(LogLevel::Error, log->FormatText(source, text));
    } else if (source == nullptr || !log->isLogSourceIgnored || !log->isLogSourceIgnored(*source)) {
        Vektal::Log::Write(level == HalvexLogLevel::WARNING ? LogLevel::Warning : LogLevel::Info,
                           log->FormatText(source, text));
    }
}

std::string HalvexLog::FormatText(const Object* source, std::string_view text) const {
    if (isEditor) {
        return fmt::format("<color=#{}><b>[{}]</b></color>   {}\n", ToHex(highlight), TagOf(source), text);
    }
    return fmt::format("\n[{}]\n{}", TagOf(source), text);
}

void HalvexLog::ForceLogging() {
    // Written directly, because the level in force may still be one that drops it.
    Vektal::Log::Write(LogLevel::Info, FormatText(this, "\n\n\nHalvexLog Override: All logs enabled.\n\n\n"));
    logLevel = HalvexLogLevel::LOG;
    // Reaches the switches through the table, so a new switch needs an entry there to be turned on
    // here.
    for (const auto& category : Categories) {
        this->*category.second = true;
    }
}

// Polls once a frame and counts the fingers only after one is down. Holding 4 raises the progress
// to 1; further samples of 4 are then ignored, since 3 is expected next. The fifth match ends the
// routine before the progress could index past the sequence.
Routine HalvexLog::WatchForOverride() {
    std::size_t progress = 0;
    while (Time::Now() < GestureWindowSeconds) {
        if (Input::TouchCount() > 0) {
            co_await Seconds(GestureSampleSeconds);
            // Only a single finger starts the sequence over. Other wrong counts, none at all
            // included, leave the progress alone, so the hand may be lifted between steps.
            if (Input::TouchCount() == 1) {
                progress = 0;
            } else if (Input::TouchCount() == ForceLoggingSequence.at(progress)) {
                ++progress;
            }
            if (progress == ForceLoggingSequence.size()) {
                ForceLogging();
                co_return;
            }
        }
        co_await NextFrame();
    }
}

void HalvexLogSettings::Start() {
    m_logger = GetComponent<HalvexLog>();
    m_logger->isEditor = false;
    // The filter holds a Ref to the settings and tests it on each call, so once they are gone
    // nothing is ignored.
    m_logger->isLogSourceIgnored = [settings = Ref(this)](const Object& source) {
        return settings && settings->CheckIfIgnored(source);
    };
}

bool HalvexLogSettings::CheckIfIgnored(const Object& source) const {
    const std::string name = source.ClassName();
    for (const auto& [className, isOn] : Categories) {
        if (className == name) {
            // The table holds pointers to members, so the switch is read anew for each message and
            // a change takes effect at once.
            return !(*m_logger.*isOn);
        }
    }
    // Not through the front end, which would ask this filter again.
    Log::Write(LogLevel::Warning, m_logger->FormatText(this, "Unaccounted for type: " + TypeNameOf(source)));
    // A class missing from the table is let through, with a warning each time, rather than
    // silently lost.
    return false;
}

} // namespace Vektal::Halvex
