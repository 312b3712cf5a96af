#include "platform/Peers/PlayerStorePeer.h"

#include "engine/Storage/Settings.h"
#include "engine/Util/Clock.h"
#include "engine/Util/Crypto.h"
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"

#include <algorithm>
#include <ranges>

namespace Vektal {
namespace {

constexpr size_t TopListLength = 200;
/// How far a request's time may be from the store's clock. A game's own requests come within seconds of being signed:
/// it sends them to two deployments in turn, each with ten seconds to answer. The rest is for clocks that are a little
/// off. A request that is kept and sent again later is refused.
constexpr TimeSpan TimeWindow = TimeSpan::FromMinutes(10);

constexpr std::array<std::string_view, 3> IdNames{"playerid", "facebookId", "appleId"};

int64_t WindowSeconds() {
    return TimeWindow.Ticks() / TimeSpan::TicksPerSecond;
}

/// Travels with status 200: the game takes an error status for a broken connection.
Json NotFound() {
    return {{"errorMessage", "404 Not Found"}};
}

std::string Sign(const std::string& text) {
    return Crypto::ToHex(Crypto::Md5(text));
}

void RequireSignature(const Json& body, const std::string& signedText) {
    if (!Crypto::SecretsEqual(RequiredText(body, "signature"), Sign(signedText))) {
        throw Refusal(HttpStatus::Forbidden, "The signature does not match");
    }
}

int64_t RequiredNumber(const Json& object, std::string_view name) {
    const auto number = Strings::ParseInt(RequiredText(object, name));
    if (!number) {
        throw Refusal(HttpStatus::BadRequest, "Not a whole number: " + std::string(name));
    }
    return *number;
}

/// The "time" of a request, in seconds or milliseconds since 1970, which its signature covers.
std::string RecentTime(const Json& object, PlayerStorePeer::TimeUnit unit) {
    std::string text = RequiredText(object, "time");
    const auto time = Strings::ParseLong(text);
    const int64_t now = Clock::UtcNow().ToUnixSeconds();
    const int64_t window = WindowSeconds();
    if (!time || *time / static_cast<int64_t>(unit) < now - window ||
        *time / static_cast<int64_t>(unit) > now + window) {
        throw Refusal(HttpStatus::Forbidden, "The request's time is too far from the store's clock");
    }
    return text;
}

/// Of all of a request, with the operation that it asks for.
std::string RequestDigest(std::string_view operation, const Json& body) {
    return Crypto::ToHex(Crypto::Md5(fmt::format("{} {}", operation, ToJsonText(body))));
}

/// The "sequence" of a save, which numbers its record among the player's saves; none from older games.
std::optional<int64_t> Sequence(const Json& data) {
    const auto found = data.find("sequence");
    if (found == data.end()) {
        return std::nullopt;
    }
    if (!found->is_number_integer()) {
        throw Refusal(HttpStatus::BadRequest, "The sequence is not a whole number");
    }
    return found->get<int64_t>();
}

/// The "time" of a request that `RecentTime` has taken.
int64_t TakenTime(const Json& object) {
    return Strings::ParseLong(RequiredText(object, "time")).value();
}

} // namespace

PlayerStorePeer::PlayerStorePeer(Database& database, ContentFolder content)
    : m_database(database),
      m_content(std::move(content)),
      m_signingKey(Settings::GetString("keys.playerStoreSigning")) {
    // Each record with the number that its save gave it, if it gave one (`Save`).
    m_database.Run("CREATE TABLE IF NOT EXISTS players "
                   "(id TEXT PRIMARY KEY, facebook TEXT, apple TEXT, container TEXT, sequence INTEGER)");
    if (m_database.Run("SELECT 1 FROM pragma_table_info('players') WHERE name = 'sequence'").empty()) {
        // As an older store left its file: its records have no number, and any save replaces them.
        m_database.Run("ALTER TABLE players ADD COLUMN sequence INTEGER");
    }
    m_database.Run("CREATE TABLE IF NOT EXISTS challenge_scores "
                   "(challenge TEXT, player TEXT, facebook TEXT, score INTEGER, PRIMARY KEY (challenge, player))");
    m_database.Run("CREATE TABLE IF NOT EXISTS gifts (player TEXT, unit TEXT, quantity INTEGER)");
    // Each signed request that changes something, by its signature and a digest of all of it, for as long as its time
    // is within the window: it is carried out once.
    m_database.Run("CREATE TABLE IF NOT EXISTS signed_requests "
                   "(signature TEXT, request TEXT, time INTEGER, PRIMARY KEY (signature, request))");
    m_database.Run("CREATE TABLE IF NOT EXISTS inbox "
                   "(player TEXT, id TEXT, type TEXT, sender TEXT, name TEXT, PRIMARY KEY (player, id))");
    m_database.Run("CREATE TABLE IF NOT EXISTS inbox_seeded (player TEXT PRIMARY KEY)");
    m_database.Run("CREATE TABLE IF NOT EXISTS lives_sent (player TEXT, friend TEXT, message TEXT, "
                   "PRIMARY KEY (player, message))");
    // The social network's seeded friends have saved records, as players who have played a while would.
    const Json friends = m_content.Joined("friends");
    for (const auto& [facebookId, player] : Member(friends, "players").items()) {
        Json record = MemberOr(player, "record", Json::object());
        if (!record.is_object()) {
            continue;
        }
        const std::string playerId = MemberOr(player, "playerId", facebookId);
        record["playerId"] = playerId;
        record["facebookId"] = facebookId;
        m_database.Run("INSERT OR IGNORE INTO players (id, facebook, apple, container) VALUES (?, ?, '', ?)",
                       {playerId, facebookId, ToJsonText(Json::object({{"playerdata", record}}), JsonStyle::Ascii)});
    }
}

HttpResponse PlayerStorePeer::Handle(const PeerRequest& request) {
    using Operation = Json (PlayerStorePeer::*)(const Json&);
    const std::initializer_list<std::pair<std::string_view, Operation>> operations{
        {"SetPlayerData", &PlayerStorePeer::Save},
        {"RemovePlayerData", &PlayerStorePeer::Remove},
        {"GetPlayerData", &PlayerStorePeer::LoadOne<Lookup::ByPlayer>},
        {"GetPlayerDataFacebook", &PlayerStorePeer::LoadOne<Lookup::ByFacebook>},
        {"GetPlayerDataApple", &PlayerStorePeer::LoadOne<Lookup::ByApple>},
        {"GetMultiplePlayerDataFacebook", &PlayerStorePeer::LoadAll<Lookup::ByFacebook>},
        {"GetMultiplePlayerDataApple", &PlayerStorePeer::LoadAll<Lookup::ByApple>},
        {"SetChallengeScoreForPlayer", &PlayerStorePeer::SetScore},
        {"GetChallengeTopNPlayers", &PlayerStorePeer::TopPlayers},
        {"GetChallengeRankForPlayer", &PlayerStorePeer::Rank},
        {"GivePlayerGifts", &PlayerStorePeer::GiveGift},
        {"GetPlayerGifts", &PlayerStorePeer::TakeGifts},
        {"GetPlayerInbox", &PlayerStorePeer::Inbox},
        {"AnswerPlayerInbox", &PlayerStorePeer::AnswerInbox},
    };
    for (const auto& [name, operation] : operations) {
        if (request.Is("POST", name)) {
            return JsonAnswer((this->*operation)(request.JsonBody()));
        }
    }
    throw Refusal::NoSuchAddress();
}

Json PlayerStorePeer::Save(const Json& body) {
    // A save alone gives its time in milliseconds.
    const std::string id = SignedId(body, "playerid", TimeUnit::Milliseconds);
    const Json& data = Member(body, "playerData");
    const Json& record = Member(data, "playerdata");
    if (!record.is_object()) {
        throw Refusal(HttpStatus::BadRequest, "The record is not an object");
    }
    // The record's number orders a player's saves, as their times cannot: two devices' clocks differ, and a game that
    // was killed starts again at an earlier time. A record numbered no further on than the one stored was made
    // without it (stored meanwhile, by another device or an earlier save of this one), and would take it back; the
    // game merges it in and saves again. Only the very request that stored it may come again, as it comes to both
    // deployments. A save without a number, as older games make, is taken, and its record has none.
    const std::optional<int64_t> sequence = Sequence(data);
    if (sequence && !m_database.Run("SELECT 1 FROM players WHERE id = ? AND sequence >= ?", {id, *sequence}).empty() &&
        !WasCarriedOut("SetPlayerData", body)) {
        return {{"errorMessage", "409 A record of this player as far on or further is stored"}};
    }
    if (IsNew("SetPlayerData", body, TakenTime(data) / static_cast<int64_t>(TimeUnit::Milliseconds))) {
        std::vector<Database::Value> row{id, OptionalText(data, "facebookId"), OptionalText(data, "appleId"),
                                         ToJsonText(Json::object({{"playerdata", record}}), JsonStyle::Ascii)};
        if (sequence) {
            row.emplace_back(*sequence);
        }
        m_database.Run(sequence ? "REPLACE INTO players VALUES (?, ?, ?, ?, ?)"
                                : "REPLACE INTO players VALUES (?, ?, ?, ?, NULL)",
                       row);
    }
    return Json::object();
}

Json PlayerStorePeer::Remove(const Json& body) {
    const std::string id = SignedId(body, "playerid");
    if (IsNew("RemovePlayerData", body, TakenTime(Member(body, "playerData")))) {
        m_database.Run("DELETE FROM players WHERE id = ?", {id});
    }
    return Json::object();
}

bool PlayerStorePeer::IsNew(std::string_view operation, const Json& body, int64_t signedSeconds) {
    // A request signed before the window is refused for its time, so only those signed within it are kept.
    m_database.Run("DELETE FROM signed_requests WHERE time < ?", {Clock::UtcNow().ToUnixSeconds() - WindowSeconds()});
    return !m_database
                .Run("INSERT OR IGNORE INTO signed_requests VALUES (?, ?, ?) RETURNING time",
                     {RequiredText(body, "signature"), RequestDigest(operation, body), signedSeconds})
                .empty();
}

bool PlayerStorePeer::WasCarriedOut(std::string_view operation, const Json& body) {
    return !m_database
                .Run("SELECT 1 FROM signed_requests WHERE signature = ? AND request = ?",
                     {RequiredText(body, "signature"), RequestDigest(operation, body)})
                .empty();
}

template <PlayerStorePeer::Lookup By>
Json PlayerStorePeer::LoadOne(const Json& body) {
    const std::string id = SignedId(body, IdNames[static_cast<size_t>(By)]);
    const auto records = Records(By, id);
    return records.empty() ? NotFound() : SignedAnswer(id, ParseJson(records.front().Text(0)).value());
}

template <PlayerStorePeer::Lookup By>
Json PlayerStorePeer::LoadAll(const Json& body) {
    const std::string id = SignedId(body, IdNames[static_cast<size_t>(By)]);
    Json list = Json::array();
    for (const Database::Row& record : Records(By, id)) {
        list.push_back(Json::object({{"playerData", record.Text(0)}}));
    }
    return list.empty() ? NotFound() : SignedAnswer(id, list);
}

std::vector<Database::Row> PlayerStorePeer::Records(Lookup by, const std::string& id) {
    // A save replaces its row, so the highest row id is the latest save.
    constexpr std::array Queries{"SELECT container FROM players WHERE id = ?",
                                 "SELECT container FROM players WHERE facebook = ? ORDER BY rowid DESC",
                                 "SELECT container FROM players WHERE apple = ? ORDER BY rowid DESC"};
    return m_database.Run(Queries[static_cast<size_t>(by)], {id});
}

Json PlayerStorePeer::SetScore(const Json& body) {
    const std::string id = SignedId(body, "playerid");
    const Json& data = Member(body, "playerData");
    m_database.Run(
        "INSERT INTO challenge_scores VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET facebook = excluded.facebook, score = max(score, excluded.score)",
        {RequiredText(data, "challengeid"), id, OptionalText(data, "facebookid"), RequiredNumber(data, "score")});
    return {{"result", true}};
}

Json PlayerStorePeer::TopPlayers(const Json& body) {
    const std::vector<Contestant> standings = Standings(SignedId(body, "challengeid"));
    Json players = Json::array();
    for (const Contestant& contestant : standings | std::views::take(TopListLength)) {
        players.push_back({{"playerId", contestant.id},
                           {"playerRank", players.size() + 1},
                           {"playerScore", contestant.score},
                           {"crownCount", contestant.crowns},
                           {"facebookid", contestant.facebookId}});
    }
    return {{"players", players}};
}

Json PlayerStorePeer::Rank(const Json& body) {
    const std::string id = SignedId(body, "playerid");
    const std::vector<Contestant> standings = Standings(RequiredText(Member(body, "playerData"), "challengeid"));
    const auto found = std::ranges::find(standings, id, &Contestant::id);
    if (found != standings.end()) {
        return {{"playerRank", found - standings.begin() + 1},
                {"playerScore", found->score},
                {"totalCrowns", found->crowns}};
    }
    // A player who has sent no score yet is unranked, not unknown: the game then gives the unranked chest.
    return {{"playerRank", 0}, {"playerScore", 0}, {"totalCrowns", 0}};
}

const PlayerStorePeer::Contest& PlayerStorePeer::CurrentContest() {
    std::string stamp = m_content.Stamp({"challenge-rivals", "files", "tables"});
    if (stamp == m_contestStamp) {
        return m_contest;
    }
    Contest contest;
    const Json rivals = m_content.Joined("challenge-rivals");
    for (const auto& [id, rival] : rivals.items()) {
        contest.rivals.push_back({id, MemberOr<int64_t>(rival, "score", 0), MemberOr<int64_t>(rival, "crowns", 0)});
    }
    // As the content network serves the tables; an area challenge's entry comes before another of the same id.
    const auto downloads = m_content.Downloads();
    for (const char* table : {"AreaChallengeList.json", "ChallengeList.json"}) {
        const auto json = ParseJson(m_content.ReadDownload(table, downloads).value_or(""));
        if (!json) {
            continue;
        }
        const Json& entries = Member(*json, "data");
        for (const Json& entry : entries.is_array() ? entries : Json::array()) {
            if (entry.is_object()) {
                contest.countsBubbles.try_emplace(MemberOr(entry, "ID", ""), MemberOr(entry, "missionType", 0) == 0);
            }
        }
    }
    m_contest = std::move(contest);
    m_contestStamp = std::move(stamp);
    return m_contest;
}

std::vector<PlayerStorePeer::Contestant> PlayerStorePeer::Standings(const std::string& challengeId) {
    const Contest& contest = CurrentContest();
    std::vector<Contestant> contestants;
    // The rivals' scores are bubbles. The other challenges count wins, supers, rescues or bosses, a few a level; there
    // a rival has one for each level's worth.
    constexpr int64_t BubblesALevel = 2000;
    const auto counts = contest.countsBubbles.find(challengeId);
    const int64_t scale = counts == contest.countsBubbles.end() || counts->second ? 1 : BubblesALevel;
    contestants.reserve(contest.rivals.size());
    for (const Contest::Rival& rival : contest.rivals) {
        contestants.push_back({rival.id, "", rival.score / scale, rival.crowns});
    }
    // A crown for each other challenge that the player has scored in.
    for (const Database::Row& row : m_database.Run(
             "SELECT player, facebook, score, (SELECT count(*) - 1 FROM challenge_scores WHERE player = own.player) "
             "FROM challenge_scores own WHERE challenge = ? ORDER BY rowid",
             {challengeId})) {
        contestants.push_back({row.Text(0), row.Text(1), row.Integer(2), row.Integer(3)});
    }
    std::ranges::stable_sort(contestants, std::greater(), &Contestant::score);
    return contestants;
}

Json PlayerStorePeer::GiveGift(const Json& body) {
    const std::string id = RequiredText(body, "playerid");
    const std::string unit = RequiredText(body, "units");
    RequireSignature(body,
                     m_signingKey + RecentTime(body, TimeUnit::Seconds) + unit + RequiredText(body, "quantity") + id);
    const int64_t quantity = RequiredNumber(body, "quantity");
    if ((unit != "coins" && unit != "hearts") || quantity <= 0) {
        throw Refusal(HttpStatus::BadRequest, "No such gift");
    }
    if (IsNew("GivePlayerGifts", body, TakenTime(body))) {
        m_database.Run("INSERT INTO gifts VALUES (?, ?, ?)", {id, unit, quantity});
    }
    return Json::object();
}

Json PlayerStorePeer::TakeGifts(const Json& body) {
    const std::string id = RequiredText(body, "playerid");
    RequireSignature(body, id + m_signingKey + RecentTime(body, TimeUnit::Seconds));
    Json gifts = Json::array();
    for (const auto& row : m_database.Run("SELECT unit, quantity FROM gifts WHERE player = ? ORDER BY rowid", {id})) {
        gifts.push_back({{"description", "A gift"},
                         {"analyticsCode", "gift"},
                         {"gift", {{"unit", row.Text(0)}, {"quantity", row.Integer(1)}}}});
    }
    m_database.Run("DELETE FROM gifts WHERE player = ?", {id});
    return {{"gifts", gifts}};
}

Json PlayerStorePeer::Inbox(const Json& body) {
    const std::string id = SignedId(body, "playerid");
    if (m_database.Run("INSERT OR IGNORE INTO inbox_seeded VALUES (?) RETURNING player", {id}).size() == 1) {
        const Json friends = m_content.Joined("friends");
        for (const auto& [messageId, message] : Member(friends, "inbox").items()) {
            m_database.Run("INSERT OR IGNORE INTO inbox VALUES (?, ?, ?, ?, ?)",
                           {id, messageId, OptionalText(message, "type"), OptionalText(message, "from"),
                            OptionalText(message, "name")});
        }
    }
    Json messages = Json::array();
    for (const auto& row :
         m_database.Run("SELECT id, type, sender, name FROM inbox WHERE player = ? ORDER BY rowid", {id})) {
        messages.push_back(
            {{"id", row.Text(0)}, {"type", row.Text(1)}, {"senderId", row.Text(2)}, {"senderName", row.Text(3)}});
    }
    return {{"messages", messages}};
}

Json PlayerStorePeer::AnswerInbox(const Json& body) {
    const std::string id = SignedId(body, "playerid");
    const Json& data = Member(body, "playerData");
    const std::string messageId = RequiredText(data, "messageid");
    const auto sender =
        m_database.Run("DELETE FROM inbox WHERE player = ? AND id = ? RETURNING sender", {id, messageId});
    if (sender.empty()) {
        return NotFound();
    }
    if (MemberOr(data, "sendLife", false)) {
        m_database.Run("INSERT OR IGNORE INTO lives_sent VALUES (?, ?, ?)", {id, sender[0].Text(0), messageId});
    }
    return {{"result", true}};
}

std::string PlayerStorePeer::SignedId(const Json& body, std::string_view idName, TimeUnit unit) const {
    const Json& data = Member(body, "playerData");
    std::string id = RequiredText(data, idName);
    RequireSignature(body, id + m_signingKey + RecentTime(data, unit));
    return id;
}

Json PlayerStorePeer::SignedAnswer(const std::string& id, Json playerData) const {
    const std::string time = std::to_string(Clock::UtcNow().ToUnixSeconds());
    return {{"time", time}, {"signature", Sign(id + m_signingKey + time)}, {"playerData", std::move(playerData)}};
}

} // namespace Vektal
