/*
 * Describes the deployments of the cloud player store as plain data: a server has a mode, a base
 * address, a game code and a list of endpoints that can be switched on singly. Both structs name
 * their fields through Members, which passes each one by reference to a visitor.
 */
#pragma once

#include "engine/Core/Enum.h"

// Where the cloud player store is. The numbers are those of its configuration file.
namespace Vektal {

// Only declared, as the Describe functions below take it by reference.
template <class T>
class Fields;

/// The developer's deployment and the publisher's.
enum class BlimksDynamoDBServer { Lumbra, Halvex };
DESCRIBE_ENUM(BlimksDynamoDBServer, Lumbra, Halvex);

// Counted from Sandbox as 0 to Production as 2, so a new mode belongs at the end.
enum class BlimksDynamoDBServerMode { Sandbox, Staging, Production };
DESCRIBE_ENUM(BlimksDynamoDBServerMode, Sandbox, Staging, Production);

// The values run from 0 to 9, skip 10 and go on from 11 to 14. Inserting or sorting entries would
// shift the numbers, and existing configuration files would then mean other endpoints.
enum class BlimksDynamoDBEndpoint {
    GetPlayerData,
    SetPlayerData,
    GetPlayerDataFacebook,
    GetMultiplePlayerDataFacebook,
    GetPlayerGifts,
    GivePlayerGifts,
    GetChallengeTopNPlayers,
    GetChallengeRankForPlayer,
    SetChallengeScoreForPlayer,
    RemovePlayerData,
    GetPlayerDataApple = 11,
    GetMultiplePlayerDataApple,
    GetPlayerInbox,
    AnswerPlayerInbox
};
// The macro sees only the names given to it, so a new enumerator has to be added here too.
DESCRIBE_ENUM(BlimksDynamoDBEndpoint, GetPlayerData, SetPlayerData, GetPlayerDataFacebook,
              GetMultiplePlayerDataFacebook, GetPlayerGifts, GivePlayerGifts, GetChallengeTopNPlayers,
              GetChallengeRankForPlayer, SetChallengeScoreForPlayer, RemovePlayerData, GetPlayerDataApple,
              GetMultiplePlayerDataApple, GetPlayerInbox, AnswerPlayerInbox);

struct BlimksDynamoDBEndpointData {
    BlimksDynamoDBEndpoint endpoint{};
    /// Appended to the server's.
    std::string url;
    bool enabled = false;

    static void Describe(Fields<BlimksDynamoDBEndpointData>& fields);
    template <class Visit>
    void Members(Visit& visit) {
        visit("endpoint", endpoint);
        visit("url", url);
        visit("enabled", enabled);
    }
};

// A default-constructed entry is Lumbra in Sandbox mode, as both enums start from zero, but it is
// not enabled.
struct BlimksDynamoDBServerData {
    BlimksDynamoDBServer server{};
    BlimksDynamoDBServerMode mode{};
    bool enabled = false;
    /// Empty for the setting "services.playerStoreUrl".
    std::string url;
    std::string gameCode;
    std::vector<BlimksDynamoDBEndpointData> endpoints;

    static void Describe(Fields<BlimksDynamoDBServerData>& fields);
    template <class Visit>
    void Members(Visit& visit) {
        visit("server", server);
        visit("mode", mode);
        visit("enabled", enabled);
        visit("url", url);
        visit("gameCode", gameCode);
        visit("endpoints", endpoints);
    }
};

} // namespace Vektal
