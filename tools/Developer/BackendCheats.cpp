/*
 * Three developer components that exercise online services: one sends made-up challenge scores,
 * one asks for rewarded videos, and one starts the personal-data collection. The score sender
 * works as a chain, awaiting each send before the next, with a flag that keeps a second chain from
 * starting meanwhile. The ad menu is built in Start and gets its answers through a callback. The
 * status texts are optional, and each is tested before it is written.
 */
#include "tools/Developer/BackendCheats.h"

#include "Blimks/Challenges/ChallengeManager.h"
#include "BubbleShooterFramework/Popups/NewPopupService.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scenes.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Text/Text.h"
#include "engine/UI/Widgets/Button.h"
#include "engine/Util/Random.h"
#include "publisher/Ads/AdService.h"
#include "publisher/PersonalData/DataCollection.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"

#include <cmath>

namespace Vektal {

namespace {

constexpr double MicrosecondsPerSecond = 1'000'000;
constexpr int RandomPartBelow = 1'000'000'000;

} // namespace

void AddPlayersInChallengeCheat::Describe(Fields<AddPlayersInChallengeCheat>& fields) {
    fields.Add("m_status", &AddPlayersInChallengeCheat::m_status);
    fields.Method("AddPlayers", &AddPlayersInChallengeCheat::AddPlayers);
}

std::string AddPlayersInChallengeCheat::GetUniqueID() {
    // Past about 2,147 seconds the microseconds outgrow 32 bits; the id keeps all of them.
    const auto played = static_cast<int64_t>(std::llround(Time::Now() * MicrosecondsPerSecond));
    // After 1.5 seconds of play and with a random part of 255, the id is "-16E360-FF": 1,500,000
    // microseconds and 255 in hexadecimal.
    const std::string id = fmt::format("-{:X}-{:X}", played, Random::Of("cheats").Range(0, RandomPartBelow));
    Log::Info("Generated Unique ID: {}", id);
    return id;
}

void AddPlayersInChallengeCheat::AddPlayers() {
    // A press while a chain is still sending is ignored, so two chains do not raise the same count
    // together.
    if (!m_sending) {
        (void)SetScore();
    }
}

Task<> AddPlayersInChallengeCheat::SetScore() {
    m_sending = true;
    const ChallengeManager* challenges = ChallengeManager::Instance();
    BlimksDynamoDB* store = BlimksDynamoDB::Instance();
    const ChallengeModeData* challenge = challenges != nullptr ? challenges->challengeData() : nullptr;
    // Both are needed before anything is counted: on this path totalplayer stays as it was, and
    // the flag is cleared so that the next press can try again.
    if (store == nullptr || challenge == nullptr) {
        Log::Warning("[AddPlayersInChallengeCheat] No challenge is running");
        if (m_status) {
            m_status->SetText("No challenge is running.");
        }
        m_sending = false;
        co_return;
    }
    // A copy of the id, so that the loop does not read through the challenge pointer after an
    // await.
    const std::string challengeId = challenge->ID;
    bool sent = true;
    // The test comes after the send, so a press adds one player even when the total is already 203
    // or more.
    do {
        // Counted before the send, so a failed send counts too: if the tenth fails, the text shows
        // 10 and the next press goes on with the eleventh.
        ++totalplayer;
        // Range leaves out its upper bound, hence the + 1 that lets HighestScore itself be drawn.
        sent = co_await store->SetChallengeScoreForPlayer(challengeId, GetUniqueID(), "", "",
                                                          Random::Of("cheats").Range(LowestScore, HighestScore + 1));
        if (m_status) {
            m_status->SetText(fmt::format("{} players added to {}{}", totalplayer, challengeId,
                                          sent ? "." : "; the last send failed."));
        }
    } while (sent && totalplayer < PlayersToAdd);
    if (sent && totalplayer >= PlayersToAdd) {
        Log::Error("DONE");
    }
    m_sending = false;
}

void AdNetworksCheatTest::Describe(Fields<AdNetworksCheatTest>& fields) {
    fields.Add("openMenuButton", &AdNetworksCheatTest::openMenuButton);
    fields.Add("closeMenuButton", &AdNetworksCheatTest::closeMenuButton);
    fields.Add("menu", &AdNetworksCheatTest::menu);
    fields.Add("buttonParent", &AdNetworksCheatTest::buttonParent);
    fields.Add("buttonPrefab", &AdNetworksCheatTest::buttonPrefab);
    fields.Add("m_status", &AdNetworksCheatTest::m_status);
}

void AdNetworksCheatTest::Start() {
    adService = Scenes::FindComponent<Halvex::AdService>();
    if (openMenuButton) {
        openMenuButton->ClickEvent.Add(this, [this] { ShowMenu(true); });
    }
    if (closeMenuButton) {
        closeMenuButton->ClickEvent.Add(this, [this] { ShowMenu(false); });
    }
    for (const AdNet network : EnumValues<AdNet>()) {
        auto* button = Instantiate<Button>(buttonPrefab, buttonParent.Get());
        button->GetComponentInChildren<Text>(true)->SetText(std::string(EnumName(network)));
        button->GetNode()->SetActive(true);
        button->ClickEvent.Add(this, [this, network] { Play(network); });
    }
}

void AdNetworksCheatTest::OnDestroy() {
    if (openMenuButton) {
        openMenuButton->ClickEvent.RemoveAll(this);
    }
    if (closeMenuButton) {
        closeMenuButton->ClickEvent.RemoveAll(this);
    }
}

void AdNetworksCheatTest::ShowMenu(bool shown) {
    if (menu) {
        menu->SetActive(shown);
    }
}

void AdNetworksCheatTest::Play(AdNet network) {
    const std::string name(EnumName(network));
    Log::Info("\n\n\nAd Network to play: {}", name);
    if (!adService) {
        Log::Warning("[AdNetworksCheatTest] There is no ad adapter in the scene");
        return;
    }
    // The name is copied into the callback, as the answer may come after Play has returned. The
    // loading indicator is hidden whether or not a video was loaded.
    adService->RequestRewardedVideo([this, name](bool loaded) {
        Log::Error("Result of Ad {}: {}", name, loaded);
        if (m_status) {
            m_status->SetText(fmt::format("{}: {}", name, loaded ? "a video is ready" : "no video"));
        }
        if (NewPopupService* popups = NewPopupService::Instance()) {
            popups->SetLoadingIndicatorVisible(false);
        }
    });
}

namespace Halvex {

void ExampleScript::Describe(Fields<ExampleScript>& fields) {
    fields.Add("button", &ExampleScript::button);
    fields.Add("textField", &ExampleScript::textField);
    fields.Add("testPlayerId", &ExampleScript::m_testPlayerId);
}

void ExampleScript::Awake() {
    if (button) {
        button->ClickEvent.Add(this, [] {});
    }
}

void ExampleScript::Start() {
    if (DataCollection* collection = DataCollection::Instance()) {
        collection->Init(m_testPlayerId, std::string(AppId), std::string(AppVersion), DataCollection::STAGE::DEV);
    }
    if (textField) {
        // IsReady is read right after Init, so the text shows the state at this moment and is not
        // updated later.
        textField->SetText(fmt::format("Personal data: {} {} for {}{}", AppId, AppVersion, m_testPlayerId,
                                       DataCollection::IsReady() ? ", ready" : ", not started"));
    }
}

} // namespace Halvex

} // namespace Vektal
