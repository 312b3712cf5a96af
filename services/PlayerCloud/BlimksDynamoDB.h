#pragma once

#include "engine/Core/Singleton.h"
#include "engine/Core/Task.h"
#include "platform/Http/HttpMessage.h"
#include "services/PlayerCloud/BlimksDynamoDBServerData.h"
#include "services/Record/BlimksPlayerData.h"

namespace Vektal {

class IDownloadManager;

struct LoadPlayerResult {
    bool isSuccessful = false;
    /// The store says that it has no such record.
    bool notFound = false;
    /// It answered, but with nothing readable.
    bool isCorrupted = false;
    std::optional<BlimksPlayerData> playerData;
};

struct SavePlayerResult {
    bool isSuccessful = false;
    /// The store holds a record of that id that is numbered as far on or further (`saveSequence`), which another save
    /// stored meanwhile: merged with it, the record may be saved again.
    bool isOutdated = false;
};

struct LoadPlayersResult {
    bool isSuccessful = false;
    bool notFound = false;
    std::vector<BlimksPlayerData> playerDataList;
};

/// A row of a challenge's leaderboard. Rows sort by rank.
struct LeaderboardData {
    std::string playerId;
    std::string facebookId;
    int playerRank = 0;
    int playerScore = 0;
    int playerCrowns = 0;

    [[nodiscard]] std::string ToString() const;
    bool operator<(const LeaderboardData& other) const { return playerRank < other.playerRank; }
};

enum class PlayerGiftType { COINS, HEARTS };
DESCRIBE_ENUM(PlayerGiftType, COINS, HEARTS);

struct PlayerGift {
    std::string description;
    std::string code;
    PlayerGiftType type = PlayerGiftType::COINS;
    int amount = 0;
};

/// A friend's message in the player's inbox: "SentLife" gives a life, "RequestLife" asks for one.
struct InboxMessageData {
    std::string id;
    std::string type;
    std::string senderId;
    std::string senderName;
};

/// How the cloud player store answered a message of the inbox.
enum class InboxAnswer {
    /// It took the message out, and gave its sender the life that was asked for.
    Answered,
    /// It holds no such message: an earlier answer took it.
    Gone,
    /// No answer came, or none that makes sense; the message may or may not have been taken.
    Unreached
};

/// The client of the cloud player store, which keeps collection records, challenge leaderboards and gifts. It sits on
/// the save service's node. Every task ends with a result, false or empty after a failure; nothing is tried twice.
class BlimksDynamoDB : public Component, public Singleton<BlimksDynamoDB> {
public:
    using Server = BlimksDynamoDBServer;
    using ServerMode = BlimksDynamoDBServerMode;
    using Endpoint = BlimksDynamoDBEndpoint;

    static constexpr const char* ServersConfigName = "blimksConfigV4.json";

    static void Describe(Fields<BlimksDynamoDB>& fields);

    [[nodiscard]] static std::string GenerateSignature(std::string_view playerId, std::string_view time);
    /// For giving a gift.
    [[nodiscard]] static std::string GenerateSignature2(std::string_view playerId, std::string_view time,
                                                        std::string_view units, int quantity);
    [[nodiscard]] static bool VerifySignature(std::string_view time, std::string_view playerId,
                                              std::string_view receivedSignature);

    void Awake() override;
    /// Replaces the built-in servers by those of the configuration file, as soon as that can be had.
    void Init(IDownloadManager& downloadManager);

    [[nodiscard]] std::optional<std::string> GetEndpointUrl(Endpoint endpoint, Server server,
                                                            ServerMode serverMode = ServerMode::Production) const;
    [[nodiscard]] std::string GetGameCode(Server server) const;

    // Records
    /// Stores the record as it is, numbered as it is numbered.
    Task<SavePlayerResult> SavePlayer(BlimksPlayerData playerData);
    Task<LoadPlayerResult> LoadPlayerById(std::string idToLoad, bool isFacebookId = false, bool isAppleId = false);
    /// All the records that are bound to the account.
    Task<LoadPlayersResult> LoadPlayerByFacebookId(std::string idToLoad);
    Task<LoadPlayersResult> LoadPlayerByAppleId(std::string idToLoad);
    Task<bool> DeletePlayerById(std::string idToDelete);

    // Challenges
    Task<std::optional<std::vector<LeaderboardData>>> GetChallengeTopNPlayers(std::string challengeId);
    /// The row has no ids.
    Task<std::optional<LeaderboardData>> GetChallengeRankForPlayer(std::string challengeId, std::string playerId);
    Task<bool> SetChallengeScoreForPlayer(std::string challengeId, std::string playerId, std::string playerName,
                                          std::string facebookId, int score);

    // Gifts
    /// None, too, when no gift is waiting. `debug` gives a sample without asking the store.
    Task<std::optional<std::vector<PlayerGift>>> GetGiftsForPlayer(std::string playerId, bool debug = false);
    Task<bool> GiveGiftsToPlayer(std::string playerId, PlayerGift gift);

    // Friends' mail
    /// What friends have left for the player, oldest first. None after a failure.
    Task<std::optional<std::vector<InboxMessageData>>> GetInboxForPlayer(std::string playerId);
    /// Takes the message out of the player's inbox; with `sendLife`, its sender is given a life.
    Task<InboxAnswer> AnswerInboxMessage(std::string playerId, std::string messageId, bool sendLife);

private:
    /// The body of most requests: a signature over the id and the time, then the time and `members` as "playerData".
    static std::string SignedBody(std::string_view signedId, const Json& members, int64_t time = Now());
    /// Seconds since 1970.
    static int64_t Now() { return Clock::UtcNow().ToUnixSeconds(); }
    /// `now`, or just after the time last signed where that is not earlier. The store gives each signed gift once,
    /// and a gift's signature covers only its player, kind, amount and time: two alike must never share a time.
    static int64_t Following(int64_t& lastSigned, int64_t now) { return lastSigned = std::max(now, lastSigned + 1); }

    void FetchConfig();
    void OnDownloadResult(const std::string& fileName, bool succeeded);
    void ReadConfig();
    [[nodiscard]] const BlimksDynamoDBServerData* FindServer(Server server) const;

    /// To the publisher's deployment, then to the developer's. The last answer counts.
    Task<HttpResponse> Post(Endpoint endpoint, std::string body);
    Task<LoadPlayersResult> LoadAll(Endpoint endpoint, std::string idName, std::string id, std::string operation);

    std::vector<BlimksDynamoDBServerData> m_servers;
    Ref<IDownloadManager> m_downloadManager;
    /// In seconds.
    int64_t m_lastGiftTime = 0;
};

} // namespace Vektal
