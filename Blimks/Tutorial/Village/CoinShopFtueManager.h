#pragma once

#include "engine/Core/Component.h"
#include "engine/Data/Prefab.h"
#include "engine/Graph/GraphAction.h"

#include <memory>

namespace Vektal {

class ClosePopup;
class CoinCountHud;
class CoinStoreFlowController;
class CollectionPanesController;

/// The village's four steps into the coin store, once for each player who has won six levels: a card about coins, a
/// counter to tap with a hand pointing at it, the store itself, and the end once the store has closed.
class CoinShopFtueManager : public Component {
public:
    static constexpr std::string_view CinematicId = "CoinShop_FTUE";
    static constexpr std::string_view PopupKey = "FtueCoinShopPopup";

    static void Describe(Fields<CoinShopFtueManager>& fields);

    void OnDisable() override;

    /// Marks the tutorial shown, and saves, before its first step.
    void StartFTUE();
    /// `shown` is what the record keeps; the caller saves.
    void FinishFTUE(bool shown);

    [[nodiscard]] bool isNewPlayer() const { return m_isNewPlayer; }
    void SetNewPlayer(bool isNewPlayer) { m_isNewPlayer = isNewPlayer; }
    [[nodiscard]] bool flowComplete() const { return m_flowComplete; }
    [[nodiscard]] int step() const { return m_step; }

private:
    void StepOne();
    void StepTwo();
    void StepThree();
    void StepFour();
    /// The store has closed, or could not open: either way the tutorial ends as shown.
    void EndAfterStore();
    void Track(std::string_view event, int step = 0) const;

    Ref<Node> m_stepTwoRoot;
    Ref<Node> m_arrow;
    Ref<Node> m_coinCountParent;
    Prefab m_coinCountPrefab;
    Ref<CollectionPanesController> m_collectionsPanesController;
    Ref<CoinCountHud> m_coinCountHud;
    std::shared_ptr<CoinStoreFlowController> m_coinStoreFlowController;
    Ref<ClosePopup> m_confirmPopup;
    bool m_isNewPlayer = false;
    bool m_flowComplete = false;
    int m_step = 0;
};

/// The village flow's beat for the coin-shop tutorial: from the seventh level on, for a player who has not seen it, it
/// runs the tutorial and goes on a moment after it ends; for anyone else it goes on at once.
class CoinShopFTUEAction : public GraphAction {
public:
    static constexpr int FirstLevelIndex = 5;
    static constexpr float SecondsAfter = 1.5f;
    /// The village graph's flag that no tutorial holds the screen.
    static constexpr std::string_view NoFtueVariable = "NoFTUE";

    static void Describe(Fields<CoinShopFTUEAction>& fields);

    void OnEnter() override;
    void OnUpdate() override;

private:
    Ref<CoinShopFtueManager> m_manager;
    bool m_waiting = false;
    /// When the tutorial was seen to end, in game seconds.
    std::optional<double> m_endedAt;
};

} // namespace Vektal
