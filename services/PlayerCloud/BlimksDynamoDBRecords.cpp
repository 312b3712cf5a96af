/*
 * Saves, loads and deletes player records in the cloud store. An operation builds a signed body,
 * awaits Post and judges the answer by its body as well as its status. Loads go through
 * ReadAnswer, which lets only a JSON object pass, and then through ReadRecord for one record or
 * ReadRecords for a list. Both hand records out only after IsSignedFor has matched the answer's
 * signature to the requested id. Saves and deletions succeed on the exact body in Done. Failures
 * come back as results, whose flags tell the caller what kind of failure it was.
 */
#include "engine/Util/JsonRecord.h"
#include "engine/Util/Strings.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Record/BlimksPlayerDataConversor.h"

namespace Vektal {
namespace {

// The body is compared with this as text, not as JSON, so an error object that arrives with a good
// status does not count as success.
constexpr std::string_view Done = "{}";

/// None, and a line in the log, unless a JSON object came back.
std::optional<Json> ReadAnswer(const HttpResponse& response, std::string_view operation) {
    if (!response.Ok()) {
        Log::Warning("AWS: WWW error in {}. {}", operation, response.error);
        return std::nullopt;
    }
    auto answer = ParseJson(response.body);
    if (!answer || !answer->is_object()) {
        Log::Warning("Couldn't parse response from Web Request.");
        return std::nullopt;
    }
    return answer;
}

std::string ErrorMessage(const Json& answer) {
    return MemberOr(answer, "errorMessage", "");
}

// The number may stand anywhere in the message, whereas SaysOutdated wants its number at the very
// start.
bool SaysNotFound(const Json& answer) {
    return Strings::Contains(ErrorMessage(answer), "404");
}

/// The store's answer to a save of a record numbered no further on than the one that it holds.
bool SaysOutdated(std::string_view body) {
    const auto answer = ParseJson(body);
    return answer && answer->is_object() && ErrorMessage(*answer).starts_with("409");
}

// The signature covers the answer's own time and the id that was asked for, so an answer signed
// for another player is refused. VerifySignature takes the time first and GenerateSignature the id
// first; all are string views, so the compiler would not notice a swap.
bool IsSignedFor(const Json& answer, std::string_view id) {
    if (BlimksDynamoDB::VerifySignature(MemberOr(answer, "time", ""), id, MemberOr(answer, "signature", ""))) {
        return true;
    }
    Log::Warning("Invalid signature, will not load player data.");
    return false;
}

// Tells the failures apart for the caller. A readable record with a bad signature is a plain
// failure with no flag set, and so is a store error other than 404. Only an answer with neither
// member, or with a record that does not convert, falls through to the end and is reported as
// corrupted.
LoadPlayerResult ReadRecord(const Json& answer, std::string_view id) {
    if (answer.contains("playerData")) {
        const std::string text = ToJsonText(answer["playerData"]);
        if (auto record = BlimksPlayerDataConversor::GetPlayerDataContainer(text)) {
            return IsSignedFor(answer, id) ? LoadPlayerResult{.isSuccessful = true, .playerData = std::move(record)}
                                           : LoadPlayerResult{};
        }
        Log::Warning("AWS: Cannot parse...\n{}", text);
    } else if (answer.contains("errorMessage")) {
        if (!SaysNotFound(answer)) {
            Log::Warning("Received an error from Lambda while trying to load {}. Error: {}", id, ErrorMessage(answer));
        }
        return {.notFound = SaysNotFound(answer)};
    } else {
        Log::Warning("BlimksDynamoDB received an empty response!");
    }
    // Whoever has the signature over an id can read and replace that player's record.
    Json loggable = answer;
    loggable.erase("signature");
    Log::Warning("AWS: Cannot parse JSON for ID {}\n{}", id, ToJsonText(loggable));
    return {.isCorrupted = true};
}

// One signature covers the whole list, so it is checked once, before any entry is converted. Here
// an errorMessage outranks playerData, the reverse of ReadRecord.
LoadPlayersResult ReadRecords(const Json& answer, std::string_view id) {
    if (answer.contains("errorMessage")) {
        if (!SaysNotFound(answer)) {
            Log::Warning("Received an error from Lambda. Error: {}", ErrorMessage(answer));
        }
        return {.notFound = SaysNotFound(answer)};
    }
    if (!answer.contains("playerData")) {
        Log::Warning("Expecting playerData in the response, but didn't find any.");
        return {};
    }
    if (!answer.contains("time") || !answer.contains("signature")) {
        Log::Warning("Expecting time or signature in the response.");
        return {};
    }
    if (!IsSignedFor(answer, id)) {
        return {};
    }
    LoadPlayersResult result;
    // Each entry wraps its record in a playerData member of its own, held as text. Entries that do
    // not convert are dropped without failing the rest: of three entries with one unreadable, two
    // are returned as a success. An empty list, or one with nothing readable, is a failure without
    // notFound.
    for (const Json& entry : MemberOr(answer, "playerData", std::vector<Json>())) {
        if (auto record = BlimksPlayerDataConversor::GetPlayerDataContainer(MemberOr(entry, "playerData", ""))) {
            result.playerDataList.push_back(std::move(*record));
        }
    }
    result.isSuccessful = !result.playerDataList.empty();
    if (!result.isSuccessful) {
        Log::Warning("Didn't get any valid profiles.");
    }
    return result;
}

} // namespace

Task<SavePlayerResult> BlimksDynamoDB::SavePlayer(BlimksPlayerData playerData) {
    // Refers into the coroutine's own parameter, which was passed by value, so it is still valid
    // after the co_await.
    const std::string& id = playerData.playerId;
    if (id.empty()) {
        Log::Warning("null or empty playerId");
    }
    Json members = Json::object({{"playerid", id}});
    if (!playerData.facebookId.empty()) {
        members["facebookId"] = playerData.facebookId;
        if (playerData.facebookId != id) {
            Log::Warning("We don't allow this kind of player data. If there is facebook id, it should also be assigned "
                         "as the playerId.");
        }
    }
    if (!playerData.appleId.empty()) {
        members["appleId"] = playerData.appleId;
    }
    // Sent beside the record as well as the record itself; it is this number that the store's 409
    // answer is about.
    members["sequence"] = playerData.saveSequence;
    members["playerdata"] = playerData.ToJson();

    // Milliseconds here, where SignedBody would by default take seconds. It is held in a local so
    // that the log of a failed save can name the very time that was signed.
    const int64_t time = Clock::UtcNow().ToUnixMilliseconds();
    const HttpResponse response = co_await Post(Endpoint::SetPlayerData, SignedBody(id, members, time));
    if (!response.Ok()) {
        Log::Warning("AWS: Save error...\n{}", response.error);
    }
    if (response.Ok() && response.body == Done) {
        co_return SavePlayerResult{.isSuccessful = true};
    }
    // Has to come before the general error: an outdated save is an expected outcome that the
    // caller can merge and repeat, so it is logged as information only.
    if (response.Ok() && SaysOutdated(response.body)) {
        Log::Info("AWS: the cloud holds a record of {} saved as late or later than this one", id);
        co_return SavePlayerResult{.isOutdated = true};
    }
    Log::Error("AWS: Save Unsuccessful\n{}\nRequest parameters:\n{} | {}", response.body, id, time);
    co_return SavePlayerResult{};
}

Task<LoadPlayerResult> BlimksDynamoDB::LoadPlayerById(std::string idToLoad, bool isFacebookId, bool isAppleId) {
    if (idToLoad.empty()) {
        Log::Warning("idToLoad is null or empty.");
        co_return LoadPlayerResult{.notFound = true, .isCorrupted = true};
    }
    // The Facebook flag wins if both are set. Endpoint and member name are chosen together, since
    // each endpoint goes with its own name for the id.
    const auto [endpoint, idName] = [&]() -> std::pair<Endpoint, std::string> {
        if (isFacebookId) {
            return {Endpoint::GetPlayerDataFacebook, "facebookId"};
        }
        if (isAppleId) {
            return {Endpoint::GetPlayerDataApple, "appleId"};
        }
        return {Endpoint::GetPlayerData, "playerid"};
    }();
    const HttpResponse response = co_await Post(endpoint, SignedBody(idToLoad, Json::object({{idName, idToLoad}})));
    const auto answer = ReadAnswer(response, "LoadPlayerByPlayerIdCoroutine");
    co_return answer ? ReadRecord(*answer, idToLoad) : LoadPlayerResult{};
}

Task<LoadPlayersResult> BlimksDynamoDB::LoadPlayerByFacebookId(std::string idToLoad) {
    // Not a coroutine itself: it hands on LoadAll's task. LoadAll takes its strings by value, so
    // they live in its own frame after this function has returned.
    return LoadAll(Endpoint::GetMultiplePlayerDataFacebook, "facebookId", std::move(idToLoad),
                   "LoadPlayerByFacebookIdCoroutine");
}

Task<LoadPlayersResult> BlimksDynamoDB::LoadPlayerByAppleId(std::string idToLoad) {
    return LoadAll(Endpoint::GetMultiplePlayerDataApple, "appleId", std::move(idToLoad),
                   "LoadPlayerByAppleIdCoroutine");
}

Task<LoadPlayersResult> BlimksDynamoDB::LoadAll(Endpoint endpoint, std::string idName, std::string id,
                                                std::string operation) {
    const HttpResponse response = co_await Post(endpoint, SignedBody(id, Json::object({{idName, id}})));
    const auto answer = ReadAnswer(response, operation);
    co_return answer ? ReadRecords(*answer, id) : LoadPlayersResult{};
}

Task<bool> BlimksDynamoDB::DeletePlayerById(std::string idToDelete) {
    if (idToDelete.empty()) {
        Log::Warning("null or empty idToDelete");
        co_return false;
    }
    const HttpResponse response =
        co_await Post(Endpoint::RemovePlayerData, SignedBody(idToDelete, Json::object({{"playerid", idToDelete}})));
    if (!response.Ok()) {
        Log::Warning("AWS: WWW error in DeletePlayerByPlayerIdCoroutine. {}", response.error);
    }
    // Both conditions count: a good status with any other body is still reported as a failed
    // deletion.
    co_return response.Ok() && response.body == Done;
}

} // namespace Vektal
