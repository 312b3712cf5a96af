/*
 * Answers requests as three peers: the publisher's gateway, the consent service and the push
 * endpoint. Each Handle matches the method and path and throws a Refusal when a check fails, so
 * the code after a check can rely on it. Gateway events and consent subjects go into tables that
 * the constructors create; pushes go to a log file and a list kept for the run.
 */
#include "platform/Peers/PublisherPeers.h"

#include "engine/Core/Engine.h"
#include "engine/Core/PerRun.h"
#include "engine/Storage/Settings.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/Json.h"
#include "engine/Util/Strings.h"

#include <fstream>

namespace Vektal {
namespace {

constexpr std::array<std::string_view, 5> EventPaths{"userdb", "userdb-test", "cryptoverify", "sweepstakes",
                                                     "sweepstakes-test"};

/// `data` is the vector and the cipher text, each in Base64, with a colon between them.
std::optional<Json> DecryptPayload(const std::string& data, const std::string& key) {
    // Both halves are decoded before their number is checked. A text in one piece has the same
    // front and back, and in one of three the middle piece would go unnoticed, so the count below
    // turns both away.
    const auto halves = Strings::Split(data, ':');
    const auto vector = Crypto::FromBase64(halves.front());
    const auto cipher = Crypto::FromBase64(halves.back());
    if (halves.size() != 2 || !vector || !cipher || vector->size() != Crypto::AesBlockSize) {
        return std::nullopt;
    }
    // A failed decryption goes on as empty text, which is not JSON, so a wrong key and a broken
    // document both end as no payload.
    return ParseJson(Crypto::AesDecrypt(*cipher, key, *vector).value_or(""));
}

// An absent header and an empty one are refused alike. The same identifier gives the same digest
// each time, which is how a later request finds its row.
std::string SubjectOf(const PeerRequest& request, std::string_view header) {
    const std::string identifier = FindField(request.http.headers, header).value_or("");
    if (identifier.empty()) {
        throw Refusal(HttpStatus::BadRequest, "Missing header: " + std::string(header));
    }
    return Crypto::ToHex(Crypto::Sha256(identifier));
}

// An empty array passes; a value of another kind is refused with 400.
Json RequiredList(const PeerRequest& request, std::string_view name) {
    Json list = Member(request.JsonBody(), name);
    if (!list.is_array()) {
        throw Refusal(HttpStatus::BadRequest, "Missing list: " + std::string(name));
    }
    return list;
}

/// The pushes taken in this run.
PerRun<std::vector<PushPeer::Delivered>> s_pushes;

/// One of the keys that the settings give the game.
bool IsPushKey(const std::string& key) {
    // Each name is looked up below "keys.push.", so "lteStarted" is read from
    // "keys.push.lteStarted". The key has to equal one of these values exactly.
    for (const std::string_view name :
         {"sentHeartAndroid", "sentHeartIos", "passedFriendAndroid", "passedFriendIos", "newBlimkAndroid",
          "newBlimkIos", "requestHeart", "lteStarted", "newFriendPlaying"}) {
        if (key == Settings::GetString(fmt::format("keys.push.{}", name))) {
            return true;
        }
    }
    return false;
}

} // namespace

GatewayPeer::GatewayPeer(Database& database, ContentFolder content)
    : m_database(database), m_content(std::move(content)), m_key(Settings::GetString("keys.gateway")) {
    // The primary key on id is what lets AcceptEvent ignore an event that it already holds.
    m_database.Run("CREATE TABLE IF NOT EXISTS gateway_events (id TEXT PRIMARY KEY, path TEXT, envelope TEXT)");
}

HttpResponse GatewayPeer::Handle(const PeerRequest& request) {
    if (request.Is("GET", "getconsenttranslations")) {
        return ConsentTranslations(request);
    }
    // The five paths are handled alike; only the path column of the stored row tells them apart
    // afterwards.
    if (std::ranges::any_of(EventPaths, [&](std::string_view path) { return request.Is("POST", path); })) {
        return AcceptEvent(request);
    }
    throw Refusal::NoSuchAddress();
}

HttpResponse GatewayPeer::AcceptEvent(const PeerRequest& request) {
    const Json envelope = request.JsonBody();
    // Called for the check alone: the values are not used here, but stay in the stored body.
    for (const std::string_view name : {"sdk", "app", "version"}) {
        RequiredText(envelope, name);
    }
    const auto payload = DecryptPayload(RequiredText(envelope, "data"), m_key);
    if (!payload) {
        throw Refusal(HttpStatus::Forbidden, "The data does not decrypt");
    }
    // Senders repeat an event until they hear back, so it is kept by its id.
    m_database.Run("INSERT OR IGNORE INTO gateway_events VALUES (?, ?, ?)",
                   {RequiredText(*payload, "eventUUID"), request.path, request.http.body});
    // A repeated event gets the same answer as a new one, so its sender can stop repeating it.
    return JsonAnswer({{"statusCode", HttpStatus::Ok}});
}

HttpResponse GatewayPeer::ConsentTranslations(const PeerRequest& request) const {
    const Json document = m_content.Joined("consent-translations");
    // A missing or unreadable "lastUpdate" counts as 0, so a caller that holds nothing gets any
    // document with a time above 0. With a document of 200, a caller at 199 receives it and one at
    // 200 is told 204 in "statusCode".
    const auto held = Strings::ParseLong(FindField(request.query, "lastUpdate").value_or(""));
    const auto latest = Strings::ParseLong(OptionalText(document, "lastUpdated"));
    if (!latest || *latest <= held.value_or(0)) {
        return JsonAnswer({{"statusCode", HttpStatus::NoContent}});
    }
    // The body is the document written as a JSON string once more, quotes and backslashes included.
    return JsonAnswer({{"statusCode", HttpStatus::Ok}, {"body", ToJsonText(ToJsonText(document))}});
}

ConsentPeer::ConsentPeer(Database& database)
    : m_database(database),
      m_apiKey(Settings::GetString("keys.consentApi")),
      m_preferencesPath("preferencecenters/" + Settings::GetString("consent.preferenceCenterId") +
                        "/datasubjects/preferences") {
    m_database.Run("CREATE TABLE IF NOT EXISTS consent_subjects (id TEXT PRIMARY KEY, purposes TEXT)");
}

HttpResponse ConsentPeer::Handle(const PeerRequest& request) {
    // The key is checked before the path, so a caller with a wrong one gets 403 even for an
    // address that does not exist.
    if (!Crypto::SecretsEqual(FindField(request.http.headers, "APIKey").value_or(""), m_apiKey)) {
        throw Refusal(HttpStatus::Forbidden, "The key is not accepted");
    }
    std::vector<Database::Row> subjects;
    if (request.Is("POST", "datasubjects/dataelements")) {
        RequiredList(request, "dataElements");
        // The update of id to itself changes nothing but makes RETURNING yield the existing row
        // with its purposes. With DO NOTHING a known subject would return no row and be refused
        // below.
        subjects = m_database.Run(
            "INSERT INTO consent_subjects VALUES (?, '[]') ON CONFLICT DO UPDATE SET id = id RETURNING id, purposes",
            {SubjectOf(request, "dataSubjectIdentifier")});
    } else if (request.Is("PUT", m_preferencesPath)) {
        // Replaces the whole list of purposes and does not create a subject: an id without a row
        // updates nothing and is refused below.
        subjects = m_database.Run("UPDATE consent_subjects SET purposes = ? WHERE id = ? RETURNING id, purposes",
                                  {ToJsonText(RequiredList(request, "Purposes")), SubjectOf(request, "identifier")});
    } else if (request.Is("GET", "datasubjects/profiles")) {
        subjects = m_database.Run("SELECT id, purposes FROM consent_subjects WHERE id = ?",
                                  {SubjectOf(request, "identifier")});
    }
    // Reached with no rows when no branch matched, or when the update or the select found no such
    // subject. The insert yields a row either way.
    if (subjects.empty()) {
        throw Refusal::NoSuchAddress();
    }
    // The column holds either the initial '[]' or the text of an array that RequiredList accepted,
    // so value() has something to return.
    return JsonAnswer({{"Id", subjects[0].Text(0)}, {"Purposes", ParseJson(subjects[0].Text(1)).value()}});
}

std::filesystem::path PushPeer::LogFile() {
    return Engine::Options().logFolder / "pushes.log";
}

const std::vector<PushPeer::Delivered>& PushPeer::Received() {
    return *s_pushes;
}

HttpResponse PushPeer::Handle(const PeerRequest& request) {
    if (!request.Is("POST", "")) {
        throw Refusal::NoSuchAddress();
    }
    const HttpFields form = DecodeFields(request.http.body);
    for (const std::string name : {"push_key", "user", "message"}) {
        // Absent and empty fields are refused alike. Past this loop all three fields exist, which
        // the dereferences below depend on.
        if (FindField(form, name).value_or("").empty()) {
            throw Refusal(HttpStatus::BadRequest, "Missing field: " + name);
        }
    }
    Delivered push{*FindField(form, "push_key"), *FindField(form, "user"), *FindField(form, "message")};
    if (!IsPushKey(push.key)) {
        throw Refusal(HttpStatus::Forbidden, "Unknown push key");
    }
    const auto file = LogFile();
    std::error_code error;
    // The error goes into a variable instead of being thrown, and a stream that cannot open stays
    // silent too, so a push is still taken when the log cannot be written. The stream is a
    // temporary and closes at the end of its statement.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream(file, std::ios::app) << Clock::UtcNow().ToString() << " to " << push.user << " \"" << push.message
                                       << "\"\n";
    // Moved only after the log line, which still reads the user and the message.
    s_pushes->push_back(std::move(push));
    return JsonAnswer(Json::object());
}

} // namespace Vektal
