#pragma once

#include "engine/Core/Component.h"
#include "engine/Data/Prefab.h"

#include <memory>

namespace Vektal {

class CoinCountHud;
class CoinStoreFlowController;
class ClosePopup;
class IconDatabase;

/// The four steps that show a new player the coin store: a popup that tells of it, a coin counter with an arrow at
/// its plus, the store itself, and the end once the store closes. It runs once for each player.
class CoinShopFtueManager : public Component {
public:
    static constexpr const char* CinematicId = "CoinShop_FTUE";
    static constexpr const char* PopupKey = "FtueCoinShopPopup";

    static void Describe(Fields<CoinShopFtueManager>& fields);

    void OnDisable() override;

    void StartFTUE();
    /// `shown` is kept in the record, unsaved.
    void FinishFTUE(bool shown);

    [[nodiscard]] bool isNewPlayer() const { return m_isNewPlayer; }
    [[nodiscard]] bool flowComplete() const { return m_flowComplete; }
    /// The step that runs, 0 before the first and after the last.
    [[nodiscard]] int step() const { return m_step; }

private:
    void Track(const char* eventName, int step = 0) const;
    void StepOne();
    void StepTwo();
    void StepThree();
    void StepFour();
    void OnStoreFailed();
    void ForgetStoreFlow();

    Ref<Node> m_stepTwoRoot;
    Ref<Node> m_arrow;
    Ref<Node> m_coinCountParent;
    Prefab m_coinCountPrefab;
    Ref<const IconDatabase> m_iconDatabase;
    Ref<CoinCountHud> m_coinCountHud;
    std::shared_ptr<CoinStoreFlowController> m_coinStoreFlowController;
    Ref<ClosePopup> m_confirmPopup;
    bool m_isNewPlayer = false;
    bool m_flowComplete = false;
    int m_step = 0;
};

} // namespace Vektal
