#pragma once

#include "Blimks/Characters/BaseNpcAnimationController.h"
#include "BubbleShooterFramework/Util/Raffle.h"

namespace Vektal {

class Skeleton;
struct TrackEntry;

/// Drives a character that is a skeleton. A clip that the skeleton lacks is passed over. It lives with its character.
class BaseNpcSpineAnimationController : public BaseNpcAnimationController {
public:
    struct IdleClip {
        static void Describe(Fields<IdleClip>& fields);

        std::string name;
        int weight = 1;
    };
    struct SometimesClip {
        static void Describe(Fields<SometimesClip>& fields);

        std::string name;
        float chance = 1;
    };

    static void Describe(Fields<BaseNpcSpineAnimationController>& fields);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool HasClip(const std::string& animClipName) const;
    void Idle() override { LoopSuperBlimkAnim(m_idleClips.at(0).name); }
    void Hit() override { PlaySometimes(m_hitClip); }
    void Miss() override { PlaySometimes(m_missClip); }
    void Super() override { PlayThenIdle(m_superClipName); }
    void Win() override { PlayThenIdle(m_winClipName); }
    void Lose(std::function<void()> finishedCallback) override {
        PlaySuperBlimkAnim(m_loseClipName, std::move(finishedCallback));
    }
    void LoopSuperBlimkAnim(const std::string& animClipName) override;
    /// The character then holds the clip's last pose.
    void PlaySuperBlimkAnim(const std::string& animClipName, std::function<void()> finishedCallback) override;

protected:
    Ref<Skeleton> m_skeleton;

private:
    void PlaySometimes(const SometimesClip& clip);
    void PlayThenIdle(const std::string& clip);
    void HandleComplete(TrackEntry entry);
    void PlayRandomIdle(const std::string& current);

    /// The first is the standard one.
    std::vector<IdleClip> m_idleClips;
    SometimesClip m_hitClip;
    SometimesClip m_missClip;
    std::string m_superClipName = "Super";
    std::string m_winClipName;
    std::string m_loseClipName = "Lose";

    std::string m_playingAnimClipName;
    std::function<void()> m_animFinishedCallback;
    Raffle<std::string> m_idleRaffle{&Random::Cosmetic};
};

/// In the world. A skin that the character lacks shows its default one.
class NpcSkeletonAnimationController : public BaseNpcSpineAnimationController {
public:
    void SetSkin(const std::string& skinName) override;
};

/// Under a canvas. The caller names a skin that the character has.
class NpcSkeletonGraphicController : public BaseNpcSpineAnimationController {
public:
    void SetSkin(const std::string& skinName) override;
};

} // namespace Vektal
