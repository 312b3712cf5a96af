#pragma once

#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"

namespace Vektal {
class Text;
}

// The map hub has a `LevelInfoPopup` of its own.
namespace Vektal::Framework {

/// "Level 12", for the index 11.
[[nodiscard]] std::string LevelTitle(int levelIndex);

/// The base of the village's popups that offer a level. Data names it "FrameworkLevelInfoPopup".
class LevelInfoPopup : public AnimatorPopup, public IPopupSample {
public:
    static void Describe(Fields<LevelInfoPopup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void FillWithSampleData() override { SetLevelIndex(0); }

    [[nodiscard]] int LevelIndex() const { return m_levelIndex; }
    void SetLevelIndex(int levelIndex);
    /// The node of the pre-level booster panel, if it has one.
    [[nodiscard]] Node* Boosters() const { return m_boosterHud; }
    void ToggleCloseButton(bool enabled) { m_closeButton->GetNode()->SetActive(enabled); }

    /// With the level's index.
    Event<int> PlayEvent;
    Event<> CancelEvent;

protected:
    void OnBackButton() override;
    virtual void OnConfirmClicked();
    virtual void OnCloseClicked();
    virtual void UpdateLevelHeaderText(const std::string& text);

    Ref<Button> m_confirmButton;
    Ref<Button> m_closeButton;

private:
    Ref<Text> m_levelText;
    Ref<Node> m_boosterHud;
    int m_levelIndex = 0;
};

} // namespace Vektal::Framework
