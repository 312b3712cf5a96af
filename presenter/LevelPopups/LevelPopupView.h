#pragma once

#include "BubbleShooterFramework/Levels/GameMode.h"
#include "BubbleShooterFramework/Levels/ILevelData.h"
#include "BubbleShooterFramework/Popups/IPopupSample.h"
#include "engine/Core/Node.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Terms.h"
#include "services/Quests/MissionService.h"

namespace Vektal {

class Image;
class NamedPopup;
struct LevelClassData;

/// What the popups about one level share: which level that is, its header, its stars and the words for its goal.
/// It sits beside the `NamedPopup`, and so lasts for one showing.
class LevelPopupView : public Component, public IPopupSample {
public:
    /// For an ordinary level, a hard one, a boss's, and one that has all its stars.
    enum class Header { Blue, Red, Purple, Yellow };

    static void Describe(Fields<LevelPopupView>& fields);

    /// Takes the level that is being played, or on the map the one that was tapped.
    void Awake() override;
    void FillWithSampleData() override;

    void SetHeader(Header header) const;
    virtual void SetStars(int state) const;

protected:
    /// The term of the goal for a star, counted from 1.
    [[nodiscard]] static std::string StarGoalTerm(int star);

    [[nodiscard]] NamedPopup& Popup() const;
    [[nodiscard]] int LevelNumber() const { return m_levelNumber; }
    /// Null if the level could not be loaded.
    [[nodiscard]] const ILevelData* LevelData() const { return m_levelData.get(); }
    [[nodiscard]] const LevelClassData& LevelClass() const;
    /// How often it has been won, up to 4.
    [[nodiscard]] int State() const { return m_state; }
    [[nodiscard]] bool HasAllStars() const;
    /// Later levels are played in three passes, each with its own star goal.
    [[nodiscard]] bool HasPasses() const;
    [[nodiscard]] bool IsMode(GameMode mode) const;
    [[nodiscard]] bool IsBossLevel() const;
    /// Of three things, the one that goes with this level's boss.
    template <class T>
    [[nodiscard]] const T& ForBoss(const T& vorrask, const T& skarn, const T& kravik) const {
        return GameModeUtils::ForBoss(GameModeUtils::BossOf(m_levelData ? m_levelData->gameMode : ""), vorrask, skarn,
                                      kravik);
    }
    /// A level whose goal is to free the one held in a big bubble: a character, or a chest.
    [[nodiscard]] bool HasCaptive() const;
    /// The captive as the board shows it; the chest where no character is known.
    [[nodiscard]] Sprite CaptiveIcon() const;
    [[nodiscard]] MissionService::CaptiveLook LookOfCaptive() const;
    [[nodiscard]] const std::string& MissionTerm() const;

    /// The header's colour and caption, the hard level's flag and the mark of a completed level.
    void ShowLevel() const;
    /// The pass that the caption names, from 0: the one to be played next, unless overridden.
    [[nodiscard]] virtual std::optional<int> ShownPass() const { return m_state; }

private:
    Ref<Image> m_headerColored;
    Sprite m_barBlue;
    Sprite m_barRed;
    Sprite m_barPurple;
    Sprite m_barYellow;
    Ref<Image> m_hardFlag;
    std::vector<Ref<Node>> m_stars;
    Ref<Node> m_levelComplete;
    Ref<Node> m_levelNotComplete;
    TextId m_levelKey;
    TextId m_skarnKey;
    TextId m_vorraskKey;
    TextId m_kravikKey;
    TextId m_popBubblesKey;
    TextId m_releaseDrofflesKey;
    TextId m_saveVelvinaKey;
    TextId m_freeChestKey;
    TextId m_rescueBlimkKey;
    Sprite m_chestIcon;

    int m_levelNumber = 1;
    int m_state = 0;
    LevelDataPtr m_levelData;
};

} // namespace Vektal
