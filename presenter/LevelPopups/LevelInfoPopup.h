#pragma once

#include "presenter/LevelPopups/BoosterChoiceView.h"

namespace Vektal {

class Text;

/// The popup before a level: its goal, its star goals and what winning it pays.
class LevelInfoPopup : public BoosterChoiceView {
public:
    static void Describe(Fields<LevelInfoPopup>& fields);

    /// Both give 1 for a level that holds a trapped character.
    [[nodiscard]] static int GetBubbleGoalCount(const ILevelData& level);
    [[nodiscard]] static int GetCollectionGoalCount(const ILevelData& level);

    void Awake() override;
    void Start() override { SetSprites(); }

    void SetSprites() const;

private:
    [[nodiscard]] Image& Slot(int position) const;
    [[nodiscard]] Sprite MissionIcon() const;
    void ShowMission() const;
    void ShowStarGoals() const;
    void ShowRewards() const;

    Ref<Text> m_missionText;
    Ref<Node> m_bossObject;
    Sprite m_imgBubbles;
    Sprite m_imgDroffle;
    Sprite m_imgSkarn;
    Sprite m_imgVorrask;
    Sprite m_imgKravik;
    Sprite m_imgChestBoss;
    Sprite m_imgTrappedVelvina;
};

} // namespace Vektal
