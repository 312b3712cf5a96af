#pragma once

#include "Blimks/Characters/BaseNpcAnimationController.h"

namespace Vektal {

class Skeleton;
struct TrackEntry;

/// The villain on the event map: he makes his entrance, then idles; once the player has beaten the event, he falls
/// a moment after his entrance is over. He takes no part in a level, so the other reactions do nothing.
class VorraskMinimapNpcSpineAnimationController : public BaseNpcAnimationController {
public:
    static void Describe(Fields<VorraskMinimapNpcSpineAnimationController>& fields);

    void OnEnable() override;
    void OnDisable() override;

    /// The player has won the event. Counts from the next end of the entrance.
    void SetLose() { m_lose = true; }

    void Idle() override;
    /// His defeat, after `m_dieDelay`.
    void Win() override;

    void SetSkin(const std::string& /*skinName*/) override {}
    void Hit() override {}
    void Miss() override {}
    void Super() override {}
    void Lose(std::function<void()> /*finishedCallback*/) override {}
    void LoopSuperBlimkAnim(const std::string& /*animClipName*/) override {}
    void PlaySuperBlimkAnim(const std::string& /*animClipName*/, std::function<void()> /*finishedCallback*/) override {}

private:
    Routine Bind();
    Routine WinCoroutine();
    void HandleComplete(TrackEntry entry);

    Ref<Skeleton> m_skeleton;
    std::string m_startClip;
    std::string m_idleClip;
    std::string m_loseClip;
    bool m_lose = false;
    float m_dieDelay = 0.25f;
    bool m_bound = false;
};

} // namespace Vektal
