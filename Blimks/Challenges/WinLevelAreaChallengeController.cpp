/*
 * Shows the player's place in the area challenge as one or two leaderboard rows and plays an
 * animation on them. Init resets everything and starts Load, which asks the cloud for the player's
 * rank and the top list, lets PickRows choose and has ShowRows build the rows. Animate may be
 * called before or after the rows arrive: m_readyToAnimate and m_rowsShown let whichever comes
 * second start the animation. Each Init that gets past its guard raises m_loadGeneration, which
 * makes older loads give up.
 */
#include "Blimks/Challenges/WinLevelAreaChallengeController.h"

#include "Blimks/Challenges/ChallengeManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "engine/Data/Fields.h"
#include "services/PlayerCloud/BlimksDynamoDB.h"
#include "services/Saves/BlimksSaveService.h"

#include <algorithm>

namespace Vektal {

void WinLevelAreaChallengeController::Describe(Fields<WinLevelAreaChallengeController>& fields) {
    using W = WinLevelAreaChallengeController;
    fields.Add("m_topPlayerContent", &W::m_topPlayerContent);
    fields.Add("m_bottomPlayerContent", &W::m_bottomPlayerContent);
    fields.Add("m_playerPrefab", &W::m_playerPrefab);
    fields.Add("m_animator", &W::m_animator);
    fields.Add("m_animationTriggerName", &W::m_animationTriggerName);
}

// Chooses the player's row and, if there is one, the row ranked right after it. With the player at
// rank 3 in a list of ranks 1 to 5, `below` is rank 4. `rankAmongTop` is written only when the
// list holds the player, even if no row comes of it.
WinLevelAreaChallengeController::Rows
WinLevelAreaChallengeController::PickRows(const std::optional<LeaderboardData>& own,
                                          const std::optional<std::vector<LeaderboardData>>& top,
                                          const std::string& playerId, std::optional<int>& rankAmongTop) {
    Rows rows;
    std::vector<ChallengeRowData> leading;
    for (const LeaderboardData& entry : top.value_or(std::vector<LeaderboardData>{})) {
        const bool isPlayer = entry.playerId == playerId;
        if (isPlayer) {
            rankAmongTop = entry.playerRank;
        }
        leading.push_back({entry.playerRank, entry.playerId, entry.facebookId, entry.playerScore, entry.playerCrowns,
                           isPlayer, false});
    }
    // The row below is found as the next element, so the list has to be in rank order; entries of
    // equal rank keep the order they came in.
    std::ranges::stable_sort(leading, {}, &ChallengeRowData::playerRank);
    if (!own) {
        return rows;
    }
    rows.player = ChallengeRowData{own->playerRank, playerId, "", own->playerScore, own->playerCrowns, true, false};
    // The player's row stands alone when the rank is below 1 or has reached TopRows, or when there
    // is no list. The same happens further down when the player is missing from the list or last
    // in it.
    if (own->playerRank < 1 || own->playerRank >= ChallengeStandings::TopRows || leading.empty()) {
        return rows;
    }
    const auto self = std::ranges::find_if(leading, &ChallengeRowData::isActivePlayer);
    if (self != leading.end() && std::next(self) != leading.end()) {
        rows.below = *std::next(self);
    }
    return rows;
}

void WinLevelAreaChallengeController::Init(bool forceInit) {
    if (m_isInitialized && !forceInit) {
        return;
    }
    // Set ahead of the early returns, so an Init that finds no challenge or no cloud counts as
    // done, and only a forced one tries again.
    m_isInitialized = true;
    m_animationEnabled = false;
    m_readyToAnimate = false;
    m_rowsShown = false;
    m_currentPlayerData.reset();
    // A Load that is still waiting compares this number with the one it started with and stops, so
    // late answers do not add rows to containers that were cleared for a newer load.
    ++m_loadGeneration;
    ClearContainers();
    const AreaChallengeManager* area = AreaChallengeManager::Instance();
    const ChallengeModeData* challenge = area != nullptr ? area->challengeData() : nullptr;
    if (challenge == nullptr) {
        return;
    }
    if (BlimksDynamoDB::Instance() == nullptr) {
        Log::Warning("[WinLevelAreaChallengeController] Unable to request area challenge data: DB controller is null.");
        return;
    }
    Load(challenge->ID, BlimksSaveService::Record().playerId);
}

void WinLevelAreaChallengeController::MakePicturesRow() {
    const AreaChallengeManager* area = AreaChallengeManager::Instance();
    if (m_picturesRow || !m_playerPrefab || area == nullptr || area->challengeData() == nullptr) {
        return;
    }
    // Made at most once and placed under this node instead of a row container, so it is not among
    // the children that ClearContainers destroys.
    m_picturesRow = Instantiate(m_playerPrefab, GetNode());
    if (m_picturesRow) {
        m_picturesRow->SetActive(false);
    }
}

// The ids are taken by value because the coroutine goes on after Init has returned, when
// references to its arguments could dangle.
Task<> WinLevelAreaChallengeController::Load(std::string challengeId, std::string playerId) {
    const int generation = m_loadGeneration;
    // The tally is filled in the frame of the save that paid its rewards, whose sync goes to the same store. Each of
    // the two questions is asked a frame after the one before, so that the answers to the sync and to each come in
    // frames of their own, and the rows are made in the frame after the last: each of those frames stays short. The
    // hidden row (`MakePicturesRow`) has the tally wait for the rows' pictures, whenever they come.
    co_await NextFrame();
    // Fetched after the wait and checked again, since the instance that Init saw may be gone a
    // frame later.
    BlimksDynamoDB* cloud = BlimksDynamoDB::Instance();
    if (generation != m_loadGeneration || cloud == nullptr) {
        co_return;
    }
    auto ownTask = cloud->GetChallengeRankForPlayer(challengeId, playerId);
    co_await NextFrame();
    if (generation != m_loadGeneration) {
        co_return;
    }
    // Asked before the first answer is awaited, so the two requests can overlap.
    auto topTask = cloud->GetChallengeTopNPlayers(challengeId);
    const std::optional<LeaderboardData> own = co_await ownTask;
    const std::optional<std::vector<LeaderboardData>> top = co_await topTask;
    co_await NextFrame();
    if (generation != m_loadGeneration) {
        co_return;
    }
    std::optional<int> rankAmongTop;
    const Rows rows = PickRows(own, top, playerId, rankAmongTop);
    // The manager gets the rank from the top list even when there turn out to be no rows to show.
    if (AreaChallengeManager* area = AreaChallengeManager::Instance(); area != nullptr && rankAmongTop) {
        area->playerRank = *rankAmongTop;
    }
    ShowRows(rows);
}

void WinLevelAreaChallengeController::ShowRows(const Rows& rows) {
    m_currentPlayerData = rows.player;
    // m_rowsShown stays false here, so a call to Animate only leaves its mark and no animation
    // plays without rows.
    if (!rows.player || !m_playerPrefab) {
        return;
    }
    const auto place = [this](Node* container, const ChallengeRowData& row) {
        if (container == nullptr) {
            return;
        }
        Node* made = Instantiate(m_playerPrefab, container);
        if (made == nullptr) {
            return;
        }
        made->SetLocalScale(1);
        made->SetLocalPosition({0, 0});
        if (auto* item = made->GetComponent<ChallengeLeaderboardItem>()) {
            item->ForceCellContent(row);
        }
    };
    // With a neighbour, the player's row goes into the bottom container and the lower-ranked one
    // into the top: at rank 3, the player is placed at the bottom and rank 4 at the top.
    if (rows.below) {
        place(m_bottomPlayerContent, *rows.player);
        place(m_topPlayerContent, *rows.below);
        m_animationEnabled = true;
    } else {
        place(m_topPlayerContent, *rows.player);
        m_animationEnabled = false;
    }
    m_rowsShown = true;
    // Animate was called before the rows were there, so it is run again now that they are.
    if (m_readyToAnimate) {
        Animate();
    }
}

void WinLevelAreaChallengeController::Animate() {
    if (!m_animator) {
        return;
    }
    // It plays once the rows are there, a lone row of the player's too, whether they came before the tally's intro
    // ended or after.
    if (m_rowsShown) {
        m_animationEnabled = true;
        m_animator->SetEnabled(true);
        m_animator->SetTrigger(m_animationTriggerName);
    } else {
        // Remembers the request for ShowRows to carry out; Init clears it.
        m_readyToAnimate = true;
    }
}

void WinLevelAreaChallengeController::ClearContainers() {
    for (Node* container : {m_topPlayerContent.Get(), m_bottomPlayerContent.Get()}) {
        // The first child is taken anew each time, which works because the destroyed one leaves
        // the list at once. The limit of 100 per container keeps the loop from running forever
        // should a child stay attached.
        for (int count = 0; container != nullptr && count < 100 && container->ChildCount() > 0; ++count) {
            DestroyImmediate(container->Children().front());
        }
    }
}

} // namespace Vektal
