/*
 * Fetches leaderboards, gifts and inbox messages from the cloud store, and sends it scores, gifts
 * and answers to messages. Requests are signed and posted, and BodyOf turns the reply into JSON,
 * null where it does not parse, so the checks for missing members also catch a failed request. A
 * missing or misshapen list gives none, not an empty list. The HTTP status counts only when a gift
 * is given. That operation also advances m_lastGiftTime, which keeps the signed times of gifts
 * apart.
 */
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"

namespace Vektal {
namespace {

/// Whatever the status was: these operations go by the body alone.
Json BodyOf(const HttpResponse& response) {
    return ParseJson(response.body).value_or(Json());
}

// The store's unit is upper-cased to match the enumerator names, so "coins" becomes COINS. An
// unknown unit gives none, whereas an entry without a gift object still passes, as zero coins with
// its description and code.
std::optional<PlayerGift> ReadGift(const Json& entry) {
    PlayerGift gift{.description = MemberOr(entry, "description", ""), .code = MemberOr(entry, "analyticsCode", "")};
    if (const Json& content = Member(entry, "gift"); content.is_object()) {
        const auto type = ParseEnum<PlayerGiftType>(Strings::ToUpper(MemberOr(content, "unit", "")));
        if (!type) {
            return std::nullopt;
        }
        gift.type = *type;
        gift.amount = MemberOr(content, "quantity", 0);
    }
    return gift;
}

} // namespace

std::string LeaderboardData::ToString() const {
    return fmt::format("playerId:{}facebookId:{}playerRank:{}playerScore:{}playerCrowns:{}", playerId, facebookId,
                       playerRank, playerScore, playerCrowns);
}

Task<std::optional<std::vector<LeaderboardData>>> BlimksDynamoDB::GetChallengeTopNPlayers(std::string challengeId) {
    if (challengeId.empty()) {
        co_return std::nullopt;
    }
    const Json members = Json::object({{"challengeid", challengeId}});
    // Signed over the challenge's id, as no player is involved; the other requests here are signed
    // over the player's.
    const Json answer = BodyOf(co_await Post(Endpoint::GetChallengeTopNPlayers, SignedBody(challengeId, members)));
    const Json& players = Member(answer, "players");
    if (!players.is_array()) {
        co_return std::nullopt;
    }
    // Rows stay in the order in which the store sent them; nothing is sorted here. The member
    // names, facebookid with its small i among them, have to match the store's spelling.
    std::vector<LeaderboardData> rows;
    for (const Json& player : players) {
        rows.push_back({.playerId = MemberOr(player, "playerId", ""),
                        .facebookId = MemberOr(player, "facebookid", ""),
                        .playerRank = MemberOr(player, "playerRank", 0),
                        .playerScore = MemberOr(player, "playerScore", 0),
                        .playerCrowns = MemberOr(player, "crownCount", 0)});
    }
    co_return rows;
}

Task<std::optional<LeaderboardData>> BlimksDynamoDB::GetChallengeRankForPlayer(std::string challengeId,
                                                                               std::string playerId) {
    if (challengeId.empty() || playerId.empty()) {
        co_return std::nullopt;
    }
    const Json members = Json::object({{"challengeid", challengeId}, {"playerid", playerId}});
    const Json answer = BodyOf(co_await Post(Endpoint::GetChallengeRankForPlayer, SignedBody(playerId, members)));
    // Without this check an error answer would read as rank 0 with score 0. Crowns may be missing
    // and then count as 0; they are called totalCrowns here but crownCount in the top list.
    if (!answer.contains("playerRank") || !answer.contains("playerScore")) {
        co_return std::nullopt;
    }
    co_return LeaderboardData{.playerRank = MemberOr(answer, "playerRank", 0),
                              .playerScore = MemberOr(answer, "playerScore", 0),
                              .playerCrowns = MemberOr(answer, "totalCrowns", 0)};
}

Task<bool> BlimksDynamoDB::SetChallengeScoreForPlayer(std::string challengeId, std::string playerId,
                                                      std::string playerName, std::string facebookId, int score) {
    if (challengeId.empty() || playerId.empty()) {
        co_return false;
    }
    // The score travels as text, unlike a gift's quantity, which is sent as a number.
    const Json members = Json::object({{"challengeid", challengeId},
                                       {"playerid", playerId},
                                       {"facebookid", facebookId},
                                       {"playerName", playerName},
                                       {"score", std::to_string(score)}});
    const Json answer = BodyOf(co_await Post(Endpoint::SetChallengeScoreForPlayer, SignedBody(playerId, members)));
    // The presence of the member decides, whatever its value is.
    co_return answer.contains("result");
}

Task<std::optional<std::vector<PlayerGift>>> BlimksDynamoDB::GetGiftsForPlayer(std::string playerId, bool debug) {
    if (debug) {
        constexpr int SampleCoins = 10;
        co_return std::vector{PlayerGift{.description = "debug data", .code = "debug", .amount = SampleCoins}};
    }
    // Read once, because the time in the body has to be the one that was signed. The body is built
    // by hand instead of by SignedBody, since gift requests are flat and carry a game code.
    const int64_t time = Now();
    const Json body = Json::object({{"signature", GenerateSignature(playerId, std::to_string(time))},
                                    {"playerid", playerId},
                                    {"game", GetGameCode(Server::Halvex)},
                                    {"time", time}});
    const Json answer = BodyOf(co_await Post(Endpoint::GetPlayerGifts, ToJsonText(body, JsonStyle::Ascii)));
    const Json& entries = Member(answer, "gifts");
    if (!entries.is_array() || entries.empty()) {
        co_return std::nullopt;
    }
    std::vector<PlayerGift> gifts;
    for (const Json& entry : entries) {
        auto gift = ReadGift(entry);
        if (!gift) {
            // One unreadable gift discards the whole list, including those already read, so the
            // caller does not get a partial list.
            co_return std::nullopt;
        }
        gifts.push_back(std::move(*gift));
    }
    co_return gifts;
}

Task<bool> BlimksDynamoDB::GiveGiftsToPlayer(std::string playerId, PlayerGift gift) {
    // Claimed before the co_await, so overlapping calls cannot get the same time. If two gifts are
    // given within second 1000, the first is signed with 1000 and the second with 1001; a third in
    // that second would get 1002.
    const int64_t time = Following(m_lastGiftTime, Now());
    // One string serves both the signature and the body, as the signature covers the unit's exact
    // spelling.
    const std::string units = Strings::ToLower(EnumName(gift.type));
    const Json body =
        Json::object({{"signature", GenerateSignature2(playerId, std::to_string(time), units, gift.amount)},
                      {"playerid", playerId},
                      {"units", units},
                      {"quantity", gift.amount},
                      {"game", GetGameCode(Server::Halvex)},
                      {"time", time}});
    const HttpResponse response = co_await Post(Endpoint::GivePlayerGifts, ToJsonText(body, JsonStyle::Ascii));
    const Json answer = BodyOf(response);
    // The status is checked as well, and the body must be an object: an unreadable answer becomes
    // null, which has no errorMessage either and would otherwise pass for success.
    co_return response.Ok() && answer.is_object() && !answer.contains("errorMessage");
}

Task<std::optional<std::vector<InboxMessageData>>> BlimksDynamoDB::GetInboxForPlayer(std::string playerId) {
    if (playerId.empty()) {
        co_return std::nullopt;
    }
    const Json members = Json::object({{"playerid", playerId}});
    const Json answer = BodyOf(co_await Post(Endpoint::GetPlayerInbox, SignedBody(playerId, members)));
    const Json& entries = Member(answer, "messages");
    // An empty array passes and gives an empty inbox, unlike GetGiftsForPlayer, which answers none
    // for an empty list.
    if (!entries.is_array()) {
        co_return std::nullopt;
    }
    std::vector<InboxMessageData> messages;
    for (const Json& entry : entries) {
        messages.push_back({.id = MemberOr(entry, "id", ""),
                            .type = MemberOr(entry, "type", ""),
                            .senderId = MemberOr(entry, "senderId", ""),
                            .senderName = MemberOr(entry, "senderName", "")});
    }
    co_return messages;
}

Task<InboxAnswer> BlimksDynamoDB::AnswerInboxMessage(std::string playerId, std::string messageId, bool sendLife) {
    if (playerId.empty() || messageId.empty()) {
        // Nothing is sent for an empty id, yet the result is the same as for a lost answer.
        co_return InboxAnswer::Unreached;
    }
    const Json members = Json::object({{"playerid", playerId}, {"messageid", messageId}, {"sendLife", sendLife}});
    const Json answer = BodyOf(co_await Post(Endpoint::AnswerPlayerInbox, SignedBody(playerId, members)));
    if (answer.contains("result")) {
        co_return InboxAnswer::Answered;
    }
    // The number must open the message: "404 no such message" means Gone, but "lookup failed: 404"
    // gives Unreached. An unparsed body has no errorMessage and so ends as Unreached too.
    co_return MemberOr(answer, "errorMessage", "").starts_with("404") ? InboxAnswer::Gone : InboxAnswer::Unreached;
}

} // namespace Vektal
