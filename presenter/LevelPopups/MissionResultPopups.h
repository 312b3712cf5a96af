#pragma once

#include "Blimks/Level/LevelPopupContent.h"
#include "presenter/LevelPopups/BoosterChoiceView.h"

namespace Vektal {

class Text;
struct MissionRewardData;

/// The tally after a win. The level flow fills in the amounts; this picks the layout for them, and notes the coins that
/// the map is to count up.
class MissionInfoController : public LevelPopupView, public IRewardTally {
public:
    static void Describe(Fields<MissionInfoController>& fields);

    void Start() override;

    void SetAmount(int amount) override { m_rewardAmount = amount; }
    void SetStars(int state) const override;

    void Generic3XWin() const;
    void Generic6XWin() const;
    /// A win of a level that has nothing left to give.
    void LevelCompleted() const;

protected:
    /// The one that has just been won.
    [[nodiscard]] std::optional<int> ShownPass() const override;

private:
    /// Null for none.
    void ShowLayout(const Node* rewards) const;
    void NoteCoins(bool replacePending) const;

    Ref<Text> m_missionText;
    Ref<Node> m_score;
    /// The children of each are its cells.
    Ref<Node> m_rewards3x;
    Ref<Node> m_rewards6x;
    Ref<Node> m_radialSprite;
    Ref<Node> m_nothingLeft;
    Ref<MissionRewardData> m_coinRewardData;

    int m_rewardAmount = 0;
};

/// The offer of more bubbles after a loss: it shows how near the goal was, or who has won.
class MissionLoseController : public LevelPopupView {
public:
    static void Describe(Fields<MissionLoseController>& fields);

    void Awake() override;
    void Start() override { SetSprites(); }
    void FillWithSampleData() override;

    void SetSprites() const;

private:
    Ref<Node> m_bossVorrask;
    Ref<Node> m_bossSkarn;
    Ref<Node> m_bossKravik;
    Ref<Node> m_characterObject;
    Ref<Node> m_adButton;
    Ref<Image> m_characterSprite;
    Ref<Image> m_missionIcon;
    Ref<Text> m_missionAmount;
    Ref<Text> m_bubblesOffered;
    Sprite m_rescueCharacterSprite;
    Sprite m_rescueIconSprite;
    Sprite m_collectCharacterSprite;
    Sprite m_collectIconSprite;
};

/// The popup on which a lost level is tried again.
class MissionRetryController : public BoosterChoiceView {
public:
    static void Describe(Fields<MissionRetryController>& fields);

    void Start() override;
};

} // namespace Vektal
