#pragma once

#include "Blimks/Level/LevelPopupContent.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Node.h"
#include "engine/Core/OrderedMap.h"

namespace Vektal {

class BlimksActualGame;
class BlimksGameplayHud;
class Button;
class Text;

/// The small dialog that sells a booster, a super fill or hearts for coins, and that shows a level's tutorial card.
/// Its opener fills in the words and the picture; it lasts for one showing.
class GenericInfoPopupController : public Component, public IGenericInfoPopup, public IPopupSample {
public:
    static void Describe(Fields<GenericInfoPopupController>& fields);

    void Awake() override;

    void SetMode(Mode mode) override { m_mode = mode; }
    void SetSprites(const std::string& booster) override;
    void FillWithSampleData() override;

    void WatchVideo();
    void OnWatchAdFinished();

private:
    /// None for goods that are not for sale here.
    [[nodiscard]] std::optional<int> FindPrice() const;
    [[nodiscard]] bool HasVideo() const;
    /// Leads to the coin store if the coins are short.
    void HandlePriceClicked();
    void BuyBooster(int price);
    void BuyHearts();
    void Deliver();
    /// In a level, the way back from the store is this offer again, or the retry popup for hearts.
    void OpenStore() const;

    Ref<Node> m_gameplay;
    Ref<Node> m_sagaMap;
    Ref<Node> m_tutorial;
    Ref<Node> m_superFillIcon;
    Ref<Node> m_boosterIcon;
    Ref<Button> m_button1;
    Ref<Button> m_buttonPrice;
    Ref<Button> m_buttonAds;
    Ref<Button> m_coinsCounter;
    Vec2 m_coinsInLevelAt;
    Ref<Button> m_closeButton;
    Ref<Text> m_priceText;
    OrderedMap<int, Ref<Node>> m_tutorialObjectStep;

    /// Both null on the map.
    Ref<BlimksActualGame> m_blimkGame;
    Ref<BlimksGameplayHud> m_hud;
    Mode m_mode = Mode::BuyBooster;
    std::string m_booster;
    std::optional<int> m_price;
};

} // namespace Vektal
