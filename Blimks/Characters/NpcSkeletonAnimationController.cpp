#include "Blimks/Characters/NpcSkeletonAnimationController.h"

#include "engine/Data/Fields.h"
#include "engine/Skeleton/Skeleton.h"

namespace Vektal {

namespace {
constexpr const char* DefaultSkin = "_Default";
}

void BaseNpcSpineAnimationController::IdleClip::Describe(Fields<IdleClip>& fields) {
    fields.Add("name", &IdleClip::name);
    fields.Add("weight", &IdleClip::weight);
}

void BaseNpcSpineAnimationController::SometimesClip::Describe(Fields<SometimesClip>& fields) {
    fields.Add("name", &SometimesClip::name);
    fields.Add("chance", &SometimesClip::chance);
}

void BaseNpcSpineAnimationController::Describe(Fields<BaseNpcSpineAnimationController>& fields) {
    using Self = BaseNpcSpineAnimationController;
    fields.Add("m_skeleton", &Self::m_skeleton);
    fields.Add("m_idleClips", &Self::m_idleClips);
    fields.Add("m_hitClip", &Self::m_hitClip);
    fields.Add("m_missClip", &Self::m_missClip);
    fields.Add("m_superClipName", &Self::m_superClipName);
    fields.Add("m_winClipName", &Self::m_winClipName);
    fields.Add("m_loseClipName", &Self::m_loseClipName);
}

void BaseNpcSpineAnimationController::OnEnable() {
    if (m_skeleton) {
        m_skeleton->Tracks().Completed.Add(this, &BaseNpcSpineAnimationController::HandleComplete);
    }
}

void BaseNpcSpineAnimationController::OnDisable() {
    if (m_skeleton) {
        m_skeleton->Tracks().Completed.RemoveAll(this);
    }
}

bool BaseNpcSpineAnimationController::HasClip(const std::string& animClipName) const {
    return m_skeleton && m_skeleton->HasClip(animClipName);
}

void BaseNpcSpineAnimationController::PlaySometimes(const SometimesClip& clip) {
    if (Random::Cosmetic().Value() <= clip.chance) {
        PlayThenIdle(clip.name);
    }
}

void BaseNpcSpineAnimationController::PlayThenIdle(const std::string& clip) {
    if (HasClip(clip)) {
        m_skeleton->Tracks().Play(clip, false);
        m_skeleton->Tracks().Queue(m_idleClips.at(0).name, true);
    }
}

void BaseNpcSpineAnimationController::LoopSuperBlimkAnim(const std::string& animClipName) {
    if (HasClip(animClipName)) {
        m_skeleton->Loop(animClipName);
    }
}

void BaseNpcSpineAnimationController::PlaySuperBlimkAnim(const std::string& animClipName,
                                                         std::function<void()> finishedCallback) {
    m_playingAnimClipName = animClipName;
    m_animFinishedCallback = nullptr;
    if (HasClip(animClipName)) {
        m_animFinishedCallback = std::move(finishedCallback);
        m_skeleton->Tracks().Play(animClipName, false);
    } else if (finishedCallback) {
        finishedCallback();
    }
}

void BaseNpcSpineAnimationController::HandleComplete(TrackEntry entry) {
    if (m_idleClips.size() > 1 && std::ranges::find(m_idleClips, entry.Name(), &IdleClip::name) != m_idleClips.end()) {
        PlayRandomIdle(entry.Name());
    }
    if (entry.Name() == m_playingAnimClipName && m_animFinishedCallback) {
        std::exchange(m_animFinishedCallback, nullptr)();
    }
}

void BaseNpcSpineAnimationController::PlayRandomIdle(const std::string& current) {
    for (const IdleClip& clip : m_idleClips) {
        m_idleRaffle.SetWeight(clip.name, clip.weight);
    }
    if (const auto winner = m_idleRaffle.PickWinner(); winner && *winner != current) {
        m_skeleton->Tracks().Queue(*winner, true);
    }
}

void NpcSkeletonAnimationController::SetSkin(const std::string& skinName) {
    for (const std::string& skin : {skinName, std::string(DefaultSkin)}) {
        if (m_skeleton && m_skeleton->HasSkin(skin)) {
            m_skeleton->SetSkin(skin);
            return;
        }
    }
}

void NpcSkeletonGraphicController::SetSkin(const std::string& skinName) {
    if (m_skeleton) {
        m_skeleton->SetSkin(skinName);
    }
}

} // namespace Vektal
