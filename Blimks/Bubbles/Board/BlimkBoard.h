#pragma once

#include "Blimks/Bubbles/LocalizedAudio.h"
#include "BubbleShooterFramework/Board/Board.h"

namespace Vektal {

class BaseNpcAnimationController;

/// The board of every gameplay scene. It adds the turn locks, and the hero who stands beside the launcher.
class BlimkBoard : public Board {
public:
    /// A character who can be the hero.
    struct SuperBlimk {
        static void Describe(Fields<SuperBlimk>& fields);

        std::string superType;
        std::string npcId;
        /// Empty for one who is heard but not seen.
        std::string animResourcePath;
        LocalizedAudio sfxWin;
        LocalizedAudio sfxSuper;
    };

    static void Describe(Fields<BlimkBoard>& fields);
    /// "Brusk_Chef" is Brusk's skin "Chef".
    [[nodiscard]] static std::string GetBlimkSkin(const std::string& npcId, const std::string& costumeId);

    void Init() override;

    /// The turn waits until this is empty. Bubbles hold a `TurnLock` rather than edit it.
    [[nodiscard]] OrderedSet<std::string>& TurnLocks() { return m_turnLocks; }

    /// Brings in the character that the player has chosen, whichever super the level has.
    void ShowSuperBlimkAnim();
    /// Null until the hero has loaded, and for a character without an animation.
    [[nodiscard]] BaseNpcAnimationController* BlimkAnim() const;
    [[nodiscard]] AudioClip BlimkSfxWin() const { return m_blimkSfxWin; }
    [[nodiscard]] AudioClip BlimkSfxSuper() const { return m_blimkSfxSuper; }
    /// The shooter says so before the level's super is loaded: in a boss level the hero stands at a height that suits
    /// the screen's shape.
    void SetBossLevel(bool isBossLevel) { m_isBossLevel = isBossLevel; }
    /// Only in a boss level.
    void AdjustBlimkPlace();
    void DoBlimkZoom();

    void AnnounceSuperActivated(IBubble* superBubble);
    /// A super has gone off.
    Event<IBubble*> SuperActivated;

    /// The catalogue id of whoever stands at the launcher in the hero's place while the board holds the hero captive,
    /// or empty while the hero stands there.
    [[nodiscard]] std::string StandInForTheHero() const;

private:
    Routine LoadSuperBlimkAnimFromResources(std::string animResourcePath, std::string npcId, std::string costumeId);
    /// Whether the board holds that character captive.
    [[nodiscard]] bool HoldsCaptive(const std::string& npcId) const;

    std::vector<SuperBlimk> m_blimks;
    /// Who stands at the launcher while the hero is the level's captive: they cannot be in both places.
    std::string m_standIn = "TovikBlimk";
    Ref<Node> m_blimkAnimParent;
    Vec2 m_originalRes{1080, 1920};
    float m_offsetForBlimkXRes = 0;
    float m_offsetForBlimkYRes = 0;

    OrderedSet<std::string> m_turnLocks;
    Ref<BaseNpcAnimationController> m_blimkAnim;
    AudioClip m_blimkSfxWin;
    AudioClip m_blimkSfxSuper;
    bool m_isLoweredForTallScreen = false;
    bool m_isBossLevel = false;
};

} // namespace Vektal
