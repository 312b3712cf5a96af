#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Enum.h"
#include "engine/Core/Task.h"
#include "engine/Data/Prefab.h"

#include <string>

namespace Vektal {

class Button;
class Text;
namespace Halvex {
class AdService;
}

/// Fills the running level-cap challenge's leaderboard with made-up players: each press adds players, one after the
/// other, until 203 have been added in this run, and one more on each press after that. A failed send ends the chain.
class AddPlayersInChallengeCheat : public Component {
public:
    static constexpr int PlayersToAdd = 203;
    static constexpr int LowestScore = 500;
    static constexpr int HighestScore = 4499;

    static void Describe(Fields<AddPlayersInChallengeCheat>& fields);
    void AddPlayers();

    /// "-" + the play time in microseconds, then "-" + a random number, both in upper-case hexadecimal.
    [[nodiscard]] static std::string GetUniqueID();
    [[nodiscard]] int TotalPlayers() const { return totalplayer; }

private:
    Task<> SetScore();

    int totalplayer = 0;
    bool m_sending = false;
    Ref<Text> m_status;
};

/// The ad networks of the ad-network menu, in its order.
enum class AdNet { ADCOLONY, ADMOB, APPLOVIN, FACEBOOK, IRONSOURCE, TAPJOY, ENGINE };
DESCRIBE_ENUM(AdNet, ADCOLONY, ADMOB, APPLOVIN, FACEBOOK, IRONSOURCE, TAPJOY, ENGINE);

/// A menu with a button for each ad network; a press asks the ad adapter for a rewarded video and logs its answer.
/// The network chosen is not passed on: the adapter serves whichever it has.
class AdNetworksCheatTest : public Component {
public:
    static void Describe(Fields<AdNetworksCheatTest>& fields);
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMenu(bool shown);
    void Play(AdNet network);

    Ref<Button> openMenuButton;
    Ref<Button> closeMenuButton;
    Ref<Node> menu;
    Ref<Node> buttonParent;
    Prefab buttonPrefab;
    Ref<Halvex::AdService> adService;
    Ref<Text> m_status;
};

namespace Halvex {

/// The publisher SDK's sample: its button does nothing, and when it starts it starts the personal-data collection for a
/// test player of a test app.
class ExampleScript : public Component {
public:
    static constexpr std::string_view AppId = "testApp2";
    static constexpr std::string_view AppVersion = "0.2";

    static void Describe(Fields<ExampleScript>& fields);
    void Awake() override;
    void Start() override;

private:
    Ref<Button> button;
    Ref<Text> textField;
    std::string m_testPlayerId = "sample-player";
};

} // namespace Halvex

} // namespace Vektal
