#pragma once

#include "engine/Core/Component.h"
#include "engine/Render/Sprite.h"

namespace Vektal {

class Image;
class PlayerDataManager;
class Text;
class UIContainer;

/// The heart counter, with the countdown to the next heart or to the end of unlimited hearts, and the button for more.
/// It lives with its screen.
class HeartsPanelController : public Component {
public:
    static void Describe(Fields<HeartsPanelController>& fields);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Initialize();
    void UpdateUI(bool noMaxHearts);
    void UpdateTimer();
    void HandleUnlimitedLives();
    void OnPlusButtonClicked();
    void UpdateOnHeartsAmount(std::string_view text);

    Event<> OnPlusClickEvent;
    /// Whenever the count changes, up or down.
    Event<> OnAddedHeart;

private:
    void OnHeartCountChanged(int hearts);
    void OfferMore(bool offer);

    Ref<Text> m_amountText;
    Ref<Node> m_plusButton;
    Ref<Text> m_timerText;
    Ref<UIContainer> m_timerContainer;
    Ref<Image> m_heartImage;
    Sprite m_unlimitedHeartsImage;
    Ref<PlayerDataManager> m_playerDataManager;
};

} // namespace Vektal
