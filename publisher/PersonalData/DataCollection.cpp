/*
 * Turns calls about the player into encrypted events for the publisher's gateway. The static
 * tracking methods choose an event's own fields and pass them to Track, which adds the standard
 * fields, encrypts the result, wraps it in an envelope and puts it into a queue; sweepstakes
 * entries have a queue apart from the other events. Preferences remember what was reported before,
 * so some repeated events are skipped and others only warned about. Init has to supply the player
 * and the app before Track accepts anything.
 */
#include "publisher/PersonalData/DataCollection.h"

#include "engine/Storage/Preferences.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Guid.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"
#include "publisher/PersonalData/ConsentManager.h"
#include "publisher/PersonalData/EventQueues.h"
#include "publisher/PersonalData/NativeUtils.h"
#include "publisher/Privacy/AgeCompliance.h"

namespace Vektal::Halvex {
namespace {

using EventFields = DataCollection::EventFields;

constexpr const char* SdkVersion = "4.6";
constexpr std::string_view AttributionKey = "HALVEXDATA_ATTRIBUTION";
constexpr std::string_view IsMinorKey = "HALVEXDATA_ISMINOR";
constexpr std::string_view ConnectedKey = "HALVEXDATA_FBCONNECTED";
constexpr std::size_t CurrencyCodeLength = 3;

void Say(LogLevel level, std::string_view text) {
    Log::Write(level, fmt::format("[HLVXG PII]\n{}", text));
}

void SayIfLogging(LogLevel level, std::string_view text) {
    if (PostQueue::IsLoggingEnabled()) {
        Say(level, text);
    }
}

std::string_view OperationFor(DataCollection::STAGE stage) {
    if (stage == DataCollection::STAGE::CRYPTO_VERIFY) {
        return "cryptoverify";
    }
    return stage == DataCollection::STAGE::DEV ? "userdb-test" : "userdb";
}

/// `fields`, followed by those of `optional` that have a value.
EventFields With(EventFields fields, const EventFields& optional) {
    for (const auto& [name, value] : optional) {
        // An empty value leaves its field out of the event altogether; a filled one replaces a
        // field of the same name.
        if (!value.empty()) {
            fields[name] = value;
        }
    }
    return fields;
}

void AddTo(Json& payload, const EventFields& fields) {
    for (const auto& [name, value] : fields) {
        payload[name] = value;
    }
}

/// For the log: which fields there are, and nothing of the player.
std::string Redacted(Json payload) {
    for (const auto& field : payload.items()) {
        if (field.key() != "eventName") {
            field.value() = "...";
        }
    }
    return ToJsonText(payload);
}

// Every call draws a new random vector, so the same text gives a different result each time.
// Decryption needs that vector, so it goes in front. Base64 has no colon, so the first colon marks
// where the cipher begins: the 16 bytes of the vector make 24 characters, then comes the colon.
std::string Encrypt(std::string_view text) {
    const std::string vector = Crypto::RandomBytes(Crypto::AesBlockSize);
    const std::string cipher = Crypto::AesEncrypt(text, Settings::GetString("keys.gateway"), vector);
    return Crypto::ToBase64(vector) + ':' + Crypto::ToBase64(cipher);
}

} // namespace

void DataCollection::Awake() {
    if (!ClaimPersistentInstance()) {
        return;
    }
    m_eventStore = GetComponent<EventStore>();
    m_sweeps = GetComponent<SweepsEntrySender>();
    if (!m_eventStore) {
        Say(LogLevel::Error, "Missing EventStore component on gameobject.");
    }
}

void DataCollection::Init(std::string playerId, std::string appName, std::string appVersion, STAGE stage) {
    // Only reported here. The values are stored as they are, and Track turns events away for as
    // long as one of them is empty.
    if (playerId.empty() || appName.empty() || appVersion.empty()) {
        Say(LogLevel::Error, "Required parameter(s) for Init() are null or empty. Please assign values.");
    }
    m_playerId = std::move(playerId);
    m_appName = std::move(appName);
    m_appVersion = std::move(appVersion);
    SayIfLogging(
        LogLevel::Info,
        fmt::format("Initializing with the following parameters:\nappName:\t\t{}\nappVersion:\t{}\nstage:\t\t{}",
                    m_appName, m_appVersion, EnumName(stage)));
    // The store has to be set up before the session start below is tracked, since its Init
    // replaces the list in memory with the one read from the preferences.
    m_eventStore->Init("HLVXG_PII_EVENT_STORE", PostQueue::GatewayUrl(OperationFor(stage)));
    if (m_sweeps) {
        m_sweeps->Init(stage != STAGE::PROD);
    }
    TrackSessionStart();
    m_isReady = true;
}

std::string DataCollection::GetCountry() {
    return NativeUtils::GetLocaleCountry();
}

void DataCollection::TrackSessionStart() {
    Track(EventName::sessionStart, {});
}

void DataCollection::TrackAppInstall(const std::string& attribution) {
    // A changed attribution is reported again: of a, a, b the first and third are queued. The key
    // is written only after Track has queued the event, so a dropped one can be tried later.
    if (Preferences::HasKey(AttributionKey) && Preferences::GetString(AttributionKey) == attribution) {
        SayIfLogging(LogLevel::Warning, "Attempted to collect install information when already previously collected.");
    } else if (Track(EventName::attribution, {{"installAttribution", attribution}})) {
        Preferences::SetString(AttributionKey, attribution);
    }
}

// A repeated call is warned about but still tracked, and the newest answer replaces the stored
// one, which TrackFacebookConnected reads before it sends.
void DataCollection::TrackUserAge(bool isMinor) {
    if (Preferences::HasKey(IsMinorKey)) {
        SayIfLogging(LogLevel::Warning, "Age information already tracked, please do not call this function multiple "
                                        "times unless age is known to have changed.");
    }
    Track(EventName::userInfo, {{"isMinor", Strings::FromBool(isMinor)}});
    Preferences::SetInt(IsMinorKey, isMinor ? 1 : 0);
}

void DataCollection::TrackUserAge(int age) {
    TrackUserAge(CoppaGdprCompliance::IsMinor(age, GetCountry()));
}

void DataCollection::TrackFacebookConnected(const std::string& email, const std::string& firstName,
                                            const std::string& lastName) {
    // This check comes first so that the e-mail and names of a known minor reach neither the queue
    // nor the consent service.
    if (Preferences::GetInt(IsMinorKey) == 1) {
        SayIfLogging(LogLevel::Warning, "Preventing PII data collection from minor.");
        return;
    }
    if (Preferences::HasKey(ConnectedKey)) {
        SayIfLogging(LogLevel::Warning, "FB Connected information has already been tracked. Please do not call this "
                                        "function again unless additional parameters are being supplied.");
    }
    // An empty e-mail or name is left out of the event. Only a queued event sets the key and
    // creates the consent subject; a dropped one does neither.
    if (Track(EventName::facebookConnected,
              With({}, {{"email", email}, {"firstName", firstName}, {"lastName", lastName}}))) {
        Preferences::SetInt(ConnectedKey, 1);
        ConsentManager::CreateDataSubject(email, firstName, lastName);
    }
}

void DataCollection::TrackSweepstakesEntry(const std::string& email, const std::string& sweepstakesId, int quantity,
                                           const std::string& firstName, const std::string& lastName) {
    Track(EventName::sweepstakes,
          With({{"sweepsEventID", sweepstakesId}, {"email", email}, {"quantity", std::to_string(quantity)}},
               {{"firstName", firstName}, {"lastName", lastName}}));
}

void DataCollection::TrackInAppPurchase(const std::string& productID, float productPriceLocal,
                                        const std::string& currencyCode) {
    // Only a warning, shown whether or not logging is enabled: the purchase is tracked with the
    // code as given.
    if (currencyCode.size() != CurrencyCodeLength) {
        Say(LogLevel::Warning, "Supplied currencyCode '" + currencyCode + "' must be a 3-letter code.");
    }
    Track(EventName::purchase, {{"productID", productID},
                                {"productPrice", Strings::FromFloat(productPriceLocal)},
                                {"productCurrency", currencyCode}});
}

void DataCollection::TrackFtueProgress(int stepNumber) {
    const std::string step = std::to_string(stepNumber);
    // Each step has a key of its own, such as HALVEXDATA_FTUE3 for step 3. It is tested first, so
    // a recorded step never gets to Track, and set last, so a dropped step can be reported later.
    const std::string key = "HALVEXDATA_FTUE" + step;
    if (!Preferences::HasKey(key) && Track(EventName::ftue, {{"ftueStep", step}})) {
        Preferences::SetInt(key, 1);
    }
}

void DataCollection::TrackMarketingOptIn(bool optInStatus, const std::string& email, const std::string& firstName,
                                         const std::string& lastName) {
    Track(EventName::userInfo, With({{"optInMarketing", Strings::FromBool(optInStatus)}},
                                    {{"email", email}, {"firstName", firstName}, {"lastName", lastName}}));
}

void DataCollection::TrackCustomPayload(const EventFields& eventData) {
    Track(EventName::userInfo, {}, eventData);
}

bool DataCollection::Track(EventName name, const EventFields& ownFields, const EventFields& leadingFields) {
    const DataCollection* self = Instance();
    if (self == nullptr || self->m_playerId.empty() || self->m_appName.empty() || self->m_appVersion.empty()) {
        Say(LogLevel::Error,
            "Required parameter(s) null or empty. Please assign values with Init() before calling other functions.");
        return false;
    }
    Json payload = Json::object();
    // The order decides which value stays when names collide: standard fields replace leading
    // ones, and the event's own fields replace both. So a userID in a custom payload gives way to
    // the player's own.
    AddTo(payload, leadingFields);
    self->AddStandardFields(payload, name);
    AddTo(payload, ownFields);
    SayIfLogging(LogLevel::Info, "Payload JSON: " + Redacted(payload));

    // The two references differ in type, so both become PostQueue to give the conditional one
    // type. Add is virtual: the sweepstakes queue can post at once, while the store leaves the
    // event for its next round.
    const auto queue =
        name == EventName::sweepstakes ? Ref<PostQueue>(self->m_sweeps) : Ref<PostQueue>(self->m_eventStore);
    queue->Add(self->Envelope(payload));
    return true;
}

void DataCollection::AddStandardFields(Json& payload, EventName name) const {
    const DateTime now = Clock::UtcNow();
    AddTo(payload, {{"eventUUID", Strings::Replace(Guid::New(), "-", "")},
                    {"timestamp", std::to_string(now.ToUnixSeconds())},
                    {"userID", m_playerId},
                    {"appName", m_appName},
                    {"appVersion", m_appVersion},
                    {"eventName", EnumName(name)}});
    const std::string country = GetCountry();
    // Unlike the optional fields below, which are left out when empty, an unknown country stays in
    // the payload as null.
    payload["country"] = country.empty() ? Json() : Json(country);

    const auto system = NativeUtils::ParseOperatingSystem(Device::OperatingSystem());
    AddTo(payload,
          With({{"timezoneOffset", std::to_string(Clock::UtcOffsetAt(now).Hours())}, {"deviceModel", Device::Model()}},
               {{"deviceOS", system.name},
                {"deviceOSVersion", system.version},
                {"android_adid", NativeUtils::GetAdvertisingID()},
                {"android_deviceid", NativeUtils::GetDeviceID()}}));
}

// Only the payload is encrypted; sdk, app and version stay readable beside it.
std::string DataCollection::Envelope(const Json& payload) const {
    return ToJsonText(Json{{"sdk", SdkVersion},
                           {"app", m_appName},
                           {"version", m_appVersion},
                           {"data", Encrypt(ToJsonText(payload, JsonStyle::Ascii))}});
}

} // namespace Vektal::Halvex
