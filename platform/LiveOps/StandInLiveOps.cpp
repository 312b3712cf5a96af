#include "platform/LiveOps/StandInLiveOps.h"

#include "engine/Util/Clock.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "platform/Analytics/StandInAnalytics.h"
#include "platform/StandIns/ServiceSwitch.h"
#include "platform/StandIns/StandInData.h"
#include "platform/StandIns/StandInScreen.h"

#include <regex>

namespace Vektal {
namespace {

constexpr const char* CacheKey = "live-ops resources";
constexpr std::string_view Sink = "live-ops";
constexpr double RetrySeconds = 15;

/// A listener that fails must not leave a message up for ever.
template <class Listener, class... Parameters>
void Tell(std::shared_ptr<Listener> listener, void (Listener::*method)(Parameters...), const auto&... arguments) {
    try {
        if (listener) {
            (*listener.*method)(arguments...);
        }
    } catch (...) {
        Log::CurrentException("a live-ops listener");
    }
}

constexpr const char* JoinedKey = "live-ops joined";

/// "{now+2d}", "{now-3h}" or "{now+90m|MM/dd/yyyy,HH:mm:ss}": that long from now, so that the stand-in's timed offers
/// are always current; "{today-1d}" counts from the start of the UTC day instead, for a date that stays the same all
/// day; "{joined+1d}" from the start of the UTC day on which this device first heard from the service, as a live game
/// dates an offer by the player's own days, so that it keeps its dates, and its counts, for as long as it runs.
/// Without a pattern the date is ISO, in UTC. Any other text is kept.
std::string ResolveRelativeDate(const std::string& text, DateTime now, DateTime joined) {
    static const std::regex relative(R"(^\{(now|today|joined)([+-]\d+)([dhm])(?:\|(.+))?\}$)");
    std::smatch parts;
    if (!std::regex_match(text, parts, relative)) {
        return text;
    }
    const int amount = std::stoi(parts[2].str());
    const char unit = parts[3].str().front();
    const TimeSpan offset = unit == 'd'   ? TimeSpan::FromDays(amount)
                            : unit == 'h' ? TimeSpan::FromHours(amount)
                                          : TimeSpan::FromMinutes(amount);
    const std::string base = parts[1].str();
    const DateTime from = base == "today" ? now.Date().WithKind(DateTimeKind::Utc) : base == "joined" ? joined : now;
    const DateTime when = from + offset;
    return parts[4].matched ? when.ToString(parts[4].str()) : when.ToIsoString();
}

/// The start of the UTC day of this device's first answer, noted at that answer.
DateTime JoinedDay(DateTime now) {
    if (const auto kept = StandInData::Recall(JoinedKey)) {
        if (const auto ticks = Strings::ParseLong(*kept)) {
            return DateTime(*ticks, DateTimeKind::Utc);
        }
    }
    const DateTime day = now.Date().WithKind(DateTimeKind::Utc);
    StandInData::Keep(JoinedKey, std::to_string(day.Ticks()));
    return day;
}

} // namespace

void StandInLiveOps::Init(const LiveOpsConfig& /*config*/) {
    if (!std::exchange(m_initialized, true)) {
        RefreshUntilAnswered();
    }
}

void StandInLiveOps::DeliverCachedResources() {
    if (const auto cached = ParseJson(StandInData::Recall(CacheKey).value_or("")); cached && !m_resources.IsLoaded()) {
        m_resources = UserResources::FromJson(*cached);
        ResourcesUpdatedEvent.InvokeSafely();
    }
}

Task<> StandInLiveOps::RefreshUntilAnswered() {
    while (!co_await Refresh()) {
        // No sooner: a value once applied holds for the run, even if the service has withdrawn it since.
        DeliverCachedResources();
        co_await RealSeconds(RetrySeconds);
    }
}

Task<bool> StandInLiveOps::Refresh() {
    const auto outcome = co_await ServiceSwitch::Reach(Service::LiveOps);
    if (outcome.mode == ServiceMode::Down) {
        co_return false;
    }
    TakeAnswer(outcome.Works());
    ResourcesUpdatedEvent.InvokeSafely();
    co_return true;
}

void StandInLiveOps::TakeAnswer(bool readable) {
    Json resources = StandInData::Content().Joined("live-ops/resources");
    if (readable) {
        const DateTime now = Clock::UtcNow();
        const DateTime joined = JoinedDay(now);
        for (Json& resource : resources) {
            for (Json& attribute : resource) {
                if (attribute.is_string()) {
                    attribute = ResolveRelativeDate(attribute.get<std::string>(), now, joined);
                }
            }
        }
        StandInData::Remember(CacheKey, ToJsonText(resources));
        m_campaigns = Campaigns(StandInData::Content().Joined("live-ops/messages"));
    } else {
        for (Json& resource : resources) {
            for (Json& attribute : resource) {
                attribute = GarbageText;
            }
        }
    }
    m_resources = UserResources::FromJson(resources);
}

void StandInLiveOps::Identify(std::string userId, IdentifySuccess onSuccess, IdentifyError onError) {
    RunIdentify(std::move(userId), std::move(onSuccess), std::move(onError));
}

Task<> StandInLiveOps::RunIdentify(std::string userId, IdentifySuccess onSuccess, IdentifyError onError) {
    const auto outcome = co_await ServiceSwitch::Reach(Service::LiveOps);
    if (!outcome.Works()) {
        if (onError) {
            onError(0, "The service gave no usable answer");
        }
        co_return;
    }
    m_userId = userId;
    TakeAnswer(true);
    if (onSuccess) {
        onSuccess("identified", userId);
    }
}

void StandInLiveOps::NamedEvent(const std::string& name, const LiveOpsPayload& payload) {
    AnalyticsParameters parameters;
    for (const auto& [key, value] : payload) {
        parameters.push_back({key, value});
    }
    AnalyticsLog::Write(Sink, name, parameters);
    if (auto message = MessageForEvent(name, payload)) {
        Show(std::move(*message));
    }
}

std::optional<InAppMessage> StandInLiveOps::MessageForEvent(const std::string& name, const LiveOpsPayload& payload) {
    return ServiceSwitch::Works(Service::LiveOps) ? m_campaigns.MessageFor(name, payload) : std::nullopt;
}

void StandInLiveOps::ReportPurchase(const LiveOpsPurchase& purchase) {
    AnalyticsLog::Write(Sink, "purchase",
                        {{"productId", purchase.productId},
                         {"price", purchase.price},
                         {"currency", purchase.currency},
                         {"rewardName", purchase.rewardName},
                         {"rewardAmount", purchase.rewardAmount}});
}

void StandInLiveOps::DeliverPush(const LiveOpsPayload& payload, bool opened) {
    Tell(m_pushListener, opened ? &IPushListener::OnOpenedFromPushNotification : &IPushListener::OnNotificationReceived,
         payload);
}

Task<> StandInLiveOps::Show(InAppMessage message) {
    co_await NextFrame();
    if (std::exchange(m_messageUp, true)) {
        co_return;
    }
    Campaigns::CountView(message.id);
    const auto format = std::make_shared<MessageFormat>(std::move(message.formats.front()));
    format->dismissHandler = [] {};
    Tell(m_messageListener, &IMessageListener::OnShow, format);
    if (format->dismissHandler) {
        co_await LetPlayerAnswer(format);
    }
    m_messageUp = false;
    Tell(m_messageListener, &IMessageListener::OnDismiss, format);
}

Task<> StandInLiveOps::LetPlayerAnswer(std::shared_ptr<MessageFormat> format) {
    const Ref<StandInScreen> screen = StandInScreen::Open("InAppMessage");
    format->dismissHandler = [screen] { StandInScreen::Close(screen); };
    if (format->backgroundColor) {
        screen->SetBackdrop(*format->backgroundColor);
    }
    Tell(m_messageListener, &IMessageListener::OnShowing, format);
    for (const MessagePage& page : format->pages) {
        screen->Fill(page);
        const int choice = co_await screen->Choice();
        const MessageButton pressed =
            choice >= 0 && choice < std::ssize(page.buttons) ? page.buttons[choice] : MessageButton();
        if (pressed.type == MessageActionType::Custom) {
            Tell(m_buttonListener, &IMessageButtonListener::OnAction, pressed.action);
        }
        if (pressed.type != MessageActionType::NextPage) {
            break;
        }
    }
    format->Dismiss();
}

} // namespace Vektal
