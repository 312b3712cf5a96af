#pragma once

#include "engine/Storage/Database.h"
#include "platform/Peers/ContentFolder.h"
#include "platform/Peers/Peer.h"

#include <map>
#include <optional>
#include <vector>

namespace Vektal {

/// The cloud player store: one saved record for each player id, the challenge leaderboards, gifts and the friends'
/// mail. Every request is a signed POST to the name of its operation.
class PlayerStorePeer : public IPeer {
public:
    PlayerStorePeer(Database& database, ContentFolder content);

    HttpResponse Handle(const PeerRequest& request) override;

    /// Of the "time" that a request is signed over, which must be near the store's clock.
    enum class TimeUnit : int64_t { Seconds = 1, Milliseconds = 1000 };

private:
    enum class Lookup { ByPlayer, ByFacebook, ByApple };

    Json Save(const Json& body);
    Json Remove(const Json& body);
    /// Whether a signed request that changes something is to be carried out: the first time that it comes. The same
    /// request again, as the game sends it to each of its deployments (here one store), or as it was kept and sent
    /// again, is answered as before and changes nothing.
    bool IsNew(std::string_view operation, const Json& body, int64_t signedSeconds);
    /// Whether `IsNew` has taken this very request.
    bool WasCarriedOut(std::string_view operation, const Json& body);
    template <Lookup By>
    Json LoadOne(const Json& body);
    template <Lookup By>
    Json LoadAll(const Json& body);

    Json SetScore(const Json& body);
    Json TopPlayers(const Json& body);
    Json Rank(const Json& body);

    Json GiveGift(const Json& body);
    Json TakeGifts(const Json& body);

    /// The messages that friends have left: gifts of lives and asks for one. A player's first look finds those that
    /// the content's "friends" hold; they stay until answered.
    Json Inbox(const Json& body);
    /// Takes a message away, and with "sendLife" gives its sender a life.
    Json AnswerInbox(const Json& body);

    std::vector<Database::Row> Records(Lookup by, const std::string& id);
    /// One row of a challenge's leaderboard: a rival's or a player's.
    struct Contestant {
        std::string id;
        std::string facebookId;
        int64_t score = 0;
        int64_t crowns = 0;
    };
    /// The rows of a challenge, best first, as the top list shows them: a row's rank is its place in the list.
    std::vector<Contestant> Standings(const std::string& challengeId);

    /// What the rivals' files and the challenge tables hold, as the standings use it.
    struct Contest {
        struct Rival {
            std::string id;
            int64_t score = 0;
            int64_t crowns = 0;
        };
        std::vector<Rival> rivals;
        /// By challenge id, whether it counts popped bubbles; one that no table lists does.
        std::map<std::string, bool, std::less<>> countsBubbles;
    };
    /// Read anew only once one of its files has changed: each opening of a top list asks several times.
    const Contest& CurrentContest();

    /// The id under that name in the body's "playerData", once the signature over it and its time have been checked.
    std::string SignedId(const Json& body, std::string_view idName, TimeUnit unit = TimeUnit::Seconds) const;
    Json SignedAnswer(const std::string& id, Json playerData) const;

    Database& m_database;
    ContentFolder m_content;
    std::string m_signingKey;
    Contest m_contest;
    /// What `ContentFolder::Stamp` said of the contest's files when it was read.
    std::optional<std::string> m_contestStamp;
};

} // namespace Vektal
