#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "BubbleShooterFramework/Bubbles/SuperMeter.h"
#include "BubbleShooterFramework/Pools/IPoolable.h"
#include "engine/Audio/AudioClip.h"

namespace Vektal {

class Animator;
class Body;
class Renderer;
class SortingGroup;

/// What every bubble shares: its cell, locks, art, save form, and the timed sequences of popping and dropping.
/// One use lasts from `OnSpawn` to `OnDespawn`; a subclass resets its own state in `OnSpawn`.
class BaseBubble : public IBubble, public IPoolable, public IHandleOnOffScreen {
public:
    static void Describe(Fields<BaseBubble>& fields);

    /// Null in a scene without supers.
    [[nodiscard]] static ISuperManager* GetSuperManager();
    static void SetSuperManager(ISuperManager* superManager);
    [[nodiscard]] static SuperMeterHud* GetSuperMeterHud();
    /// Whether the point lies between the top and the bottom of the screen.
    [[nodiscard]] static bool IsPositionOnScreen(Vec2 position);

    /// Calls `OnSpawn`, so that a bubble made outside the pool starts in the same state.
    void Awake() override;
    void OnSpawn() override;
    void OnDespawn() override;
    [[nodiscard]] bool ShouldPersistInPool() const override { return m_shouldPersistInPool; }

    [[nodiscard]] int Id() const final { return m_id; }
    [[nodiscard]] int Layer() const override { return m_layer; }
    [[nodiscard]] int GetBubbleType() const final { return m_bubbleType; }
    void SetBubbleType(int bubbleType) final { m_bubbleType = bubbleType; }
    [[nodiscard]] IBoard* GetBoard() const final { return m_board; }
    void SetBoard(IBoard* board) final { m_board = board; }
    [[nodiscard]] bool IsOnBoard() const final { return m_isOnBoard; }
    void SetIsOnBoard(bool isOnBoard) final { m_isOnBoard = isOnBoard; }
    [[nodiscard]] BubbleColorMask GetBubbleColorMask() const override { return m_bubbleColorMask; }
    void SetBubbleColorMask(BubbleColorMask colors) override { m_bubbleColorMask = colors; }
    [[nodiscard]] bool IsAnchor() const override { return m_isAnchor; }
    void SetIsAnchor(bool isAnchor) override { m_isAnchor = isAnchor; }
    [[nodiscard]] bool IsChainable() const final { return m_isChainable; }
    [[nodiscard]] int PopScore() const override { return m_popScore; }
    [[nodiscard]] int OnScreenRadius() const override { return m_onScreenRadius; }
    [[nodiscard]] Collider* GetCollider() final;
    void SetColliderEnabled(bool enabled);
    void SetSorting(std::string_view sortingLayer, int order = 0) override;

    [[nodiscard]] bool IsPoppable() const override { return m_lockCount < 1; }
    void AddLock() final { ++m_lockCount; }
    void RemoveLock() final { --m_lockCount; }
    [[nodiscard]] bool IsScheduledToPop() const final { return m_isScheduledToPop; }
    /// The game time at which the pending pop comes.
    [[nodiscard]] double SchedulePopEndTime() const { return m_schedulePopEndTime; }
    [[nodiscard]] bool IsPopped() const final { return m_isPopped; }
    [[nodiscard]] bool IsDropped() const final { return m_isDropped; }
    [[nodiscard]] PopCondition WasPoppedBy() const final { return m_wasPoppedBy; }
    void SetWasPoppedBy(PopCondition cause) final { m_wasPoppedBy = cause; }

    void Activate() override { ActivateEvent.InvokeSafely(this); }
    void SchedulePop(float delay, bool activateUponPop) override;
    void Pop() override;
    void PopIgnoreDrop() override;
    void Drop() override;

    PropertyBag GetSaveData() override { return KeyAndPropertyNameMapping().Save(); }
    void Load(const PropertyBag& bag) override { KeyAndPropertyNameMapping().Load(bag); }
    /// The keys that it saves and loads. A subclass adds its own to its base's.
    virtual PropertyMapping KeyAndPropertyNameMapping();

    [[nodiscard]] Node* BubbleArt() const final { return m_bubbleArt; }
    [[nodiscard]] Node* ArtPlacement() const { return m_artPlacement ? m_artPlacement.Get() : GetNode(); }
    /// Returns the art to the pool, and takes one of `artPrefab` if that is given. A null placement is the bubble's
    /// own.
    virtual void SetArt(Prefab artPrefab, Node* artPlacement = nullptr);

    [[nodiscard]] virtual Prefab PopEffectPrefab() const { return m_popEffectPrefab; }
    void SetPopEffectPrefab(Prefab prefab) { m_popEffectPrefab = prefab; }
    // These three last until the bubble returns to the pool.
    [[nodiscard]] Prefab OverridePopEffectPrefab() const { return m_overridePopEffectPrefab; }
    void SetOverridePopEffectPrefab(Prefab prefab) { m_overridePopEffectPrefab = prefab; }
    void SetPopSfxVolume(float volume) { m_popSfxVolumeOverride = volume; }
    void MutePopSfx() { m_isPopSfxMuted = true; }
    [[nodiscard]] float PopSfxVolume() const { return m_popSfxVolumeOverride.value_or(m_popSfxVolume); }

    void HandleOnScreenEnter() override;
    void HandleOnScreenExit() override;
    [[nodiscard]] bool IsVisibleOnScreen() const { return m_isVisibleOnScreen; }
    [[nodiscard]] bool IsOnScreen() const { return IsPositionOnScreen(GetNode()->Position()); }

protected:
    /// The pop animation, then `PopEndEvent`.
    virtual Routine PopSequenceRoutine();
    /// Sound and effect, if anyone would see them.
    virtual Routine PopAnimationSequence();
    /// The fall, the pop animation, then `DropEndEvent`.
    virtual Routine DropSequenceRoutine();
    /// Gives it a body and a random push.
    Body* StartFalling(float gravityScale);
    /// Shows one pooled effect in place of the art and waits for its end. Its particles fly to the meter if they may.
    Routine PlayPopEffect(Prefab effectPrefab, bool mayFeedMeter = true);
    /// Leaves an effect that puts itself away at a point of the board. An empty prefab plays nothing.
    void PlayEffect(Prefab effectPrefab, Vec2 position) const;
    [[nodiscard]] bool CanFillSuperMeter() const;
    void PlayPopSfx() const;
    void DispatchDropEndEvent() { DropEndEvent.InvokeSafely(this); }
    void DispatchParticlesReachedMeterEvent();
    /// The turn waits from one to the other. They do not nest.
    void LockBoard() { LockEvent.Invoke(this); }
    void UnlockBoard() { UnlockEvent.Invoke(this); }
    /// Forgets a pending pop.
    void CancelScheduledPop();
    void SetLayer(int layer) { m_layer = layer; }

    BubbleColorMask m_bubbleColorMask = BubbleColorMask::colorless;
    int m_lockCount = 0;
    bool m_isPopped = false;
    bool m_isDropped = false;
    bool m_disableAnimatorOnHide = true;
    AudioClip m_popSfx;

    float m_minHorizontalForce = -100;
    float m_maxHorizontalForce = 100;
    float m_minVerticalForce = -50;
    float m_maxVerticalForce = 50;
    float m_minTorque = 0;
    float m_maxTorque = 0;
    /// A dropped bubble pops after a time, or else below a height.
    bool m_popOnTimer = true;
    float m_minDropDuration = 1.5f;
    float m_maxDropDuration = 1.5f;
    float m_popOnYPosition = -3.5f;

private:
    Routine CountDownToPop();
    void AimAtMeter(const Node& effect, bool mayFeedMeter);
    void ShowWhatWasHidden();

    int m_id = 0;
    int m_layer = 0;
    int m_bubbleType = 0;
    Ref<IBoard> m_board;
    bool m_isOnBoard = false;
    bool m_isAnchor = false;
    bool m_isChainable = false;
    bool m_shouldPersistInPool = false;
    int m_popScore = 25;
    int m_onScreenRadius = 0;

    bool m_isScheduledToPop = false;
    bool m_activateUponPop = false;
    double m_schedulePopEndTime = 0;
    RoutineHandle m_countdown;
    PopCondition m_wasPoppedBy = PopCondition::Unknown;

    Ref<Node> m_artPlacement;
    Ref<Node> m_bubbleArt;
    Ref<Collider> m_collider;
    Ref<SortingGroup> m_sortingGroup;
    Prefab m_popEffectPrefab;
    Prefab m_overridePopEffectPrefab;
    Ref<Node> m_popEffect;
    Ref<IPopEffectPoolable> m_effectListeningTo;
    float m_popSfxVolume = 1;
    std::optional<float> m_popSfxVolumeOverride;
    bool m_isPopSfxMuted = false;

    bool m_isVisibleOnScreen = true;
    std::vector<Ref<Renderer>> m_hiddenRenderers;
    Ref<Animator> m_disabledAnimator;
};

} // namespace Vektal
