#pragma once

#include "Blimks/Village/Figures/CollectionNpcAnimationLoader.h"
#include "BubbleShooterFramework/Popups/AnimatorPopup.h"
#include "BubbleShooterFramework/Popups/ClosePopup.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Routine.h"

#include <memory>

namespace Vektal {

class AnimationClip;
class BlimkDatabase;
class BlimksSaveService;
class CinematicDatabase;
class CinematicPopup;
class CollectNpcAnimController;
class CollectNpcGraphicController;
class Image;

/// A close popup that more buttons than its own close: a failed purchase's, among others.
class ExtraClosePopup : public ClosePopup {
public:
    static void Describe(Fields<ExtraClosePopup>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Button>> m_closeButtons;
};

/// An explanation card whose okay button closes it while it is at rest or coming in.
class OkayCardPopup : public ClosePopup {
public:
    static void Describe(Fields<OkayCardPopup>& fields);

    void OnDisable() override;

protected:
    void OnIntroStart() override;
    void OnOutroStart() override;

private:
    Ref<Button> m_okayButton;
};

/// How to put an item away in the drawer.
class FtueStoreBlimkPopUp : public OkayCardPopup {};
/// How to take it out again and place it.
class FtuePlaceBlimkPopup : public OkayCardPopup {};

/// Harvesting the berry bush: one tap on its button picks the berries, and `DoneAction` follows when the picking
/// has played. The bushes grant them.
class BlimkberryHarvestSequencePopup : public AnimatorPopup {
public:
    static void Describe(Fields<BlimkberryHarvestSequencePopup>& fields);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnHarvestDone() { DoneAction.Invoke(); }

    Event<> DoneAction;

protected:
    void OnIntroEnd() override;

private:
    void OnTap();
    Routine WaitForPicking();

    Ref<Button> m_harvestButton;
    Ref<Animator> m_berryBustAnimator;
    Ref<const AnimationClip> m_berryPickAnimation;
    AudioClip m_berryHarvestSFX;
    Ref<Node> m_handContainer;
    Ref<BlimksSaveService> m_saveService;
};

/// Waits, at the end of each frame, until a cinematic popup has finished going out, then deactivates it and calls
/// `done`. Without a popup it ends at once and calls nothing.
Routine WaitForCinematicToLeave(Ref<CinematicPopup> popup, std::function<void()> done);

/// The berry tutorial's overlay: a dialogue below, and a hand that points at the bush from its second line.
class FtueBlimkberryHarvestAnimatorPopup : public AnimatorPopup {
public:
    static constexpr std::string_view CinematicId = "BlimkberryHarvestFTUE";

    static void Describe(Fields<FtueBlimkberryHarvestAnimatorPopup>& fields);

    Event<> DoneAction;

protected:
    void OnIntroEnd() override;

private:
    void OnNextDialogueEventShown(int index);
    void OnFTUEDone();

    Ref<const CinematicDatabase> m_cinematicDatabase;
    Ref<Node> m_handPointer;
    Ref<CinematicPopup> m_cinematicPopup;
};

/// A character's first request for a decoration: the character asks, in a bubble over it, with its dialogue; or,
/// once it has been fulfilled, a check mark that pays the request's coins when tapped.
class FtueBlimkDecorationRequestFtueAnimatorPopup : public AnimatorPopup {
public:
    static void Describe(Fields<FtueBlimkDecorationRequestFtueAnimatorPopup>& fields);

    void Awake() override;
    void OnDestroy() override;

    /// Before it opens: who asks for what, with which dialogue; and, when fulfilled, where in the world the check mark
    /// goes.
    void SetNpcInfo(const std::string& blimkNpcId, const std::string& requestDecorId, const std::string& cinematicId,
                    bool isFulfilled, float positionX, float positionY);

    [[nodiscard]] bool UsesBelowCinematicPopup() const { return m_useBelowCinematicPopup; }

    Event<> DoneAction;

protected:
    void OnIntroStart() override;
    void OnIntroEnd() override;
    void OnOutroEnd() override;

private:
    Routine LoadGraphics(std::string blimkNpcId, std::string decorId);
    void EndFTUETutorialStepOne();
    void OnFulfilledButtonPressed();
    void CloseAndThen();

    Ref<const CinematicDatabase> m_cinematicDatabase;
    Ref<const BlimkDatabase> m_blimkDatabase;
    Ref<Node> m_requestBubble;
    Ref<Node> m_blimkContainer;
    Ref<Node> m_blimkFulfilledContainer;
    Ref<Node> m_blimkRequestContainer;
    Ref<Node> m_checkFulfilledImage;
    Ref<Button> m_requestFulfillButton;

    Ref<CinematicPopup> m_cinematicPopup;
    std::unique_ptr<CollectionNpcAnimationLoader> m_collectionNpcAnimationLoader;
    Ref<CollectNpcAnimController> m_collectionNpcAnimController;
    Ref<CollectNpcGraphicController> m_collectionNpcGraphicController;
    std::string m_blimkNpcId;
    std::string m_requestDecorId;
    std::string m_cinematicId;
    bool m_isFulfilled = false;
    bool m_useBelowCinematicPopup = true;
};

} // namespace Vektal
