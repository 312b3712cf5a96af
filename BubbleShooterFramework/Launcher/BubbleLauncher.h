#pragma once

#include "BubbleShooterFramework/Launcher/AimLine.h"
#include "BubbleShooterFramework/Queue/BubbleQueue.h"

namespace Vektal {

/// Turns the pointer into a shot: it aims while the pointer is held, and on release flies the queue's front bubble
/// along the path that it last showed. The shooter makes one for each level.
class BubbleLauncher : public Component {
public:
    /// Only `bounces2` shortens the line.
    enum class AimLineMode { basic, bounces2, infinite };
    friend DESCRIBE_ENUM(AimLineMode, basic, bounces2, infinite);

    struct TrajectoryData {
        /// The launch point, the bounces off the walls, and the end.
        std::vector<Vec2> WayPoints;
        Ref<IBubble> HitBubble;
    };

    /// The flattest shot, in degrees above the horizontal.
    static constexpr float MinimumAngle = 25;

    static void Describe(Fields<BubbleLauncher>& fields);

    void Init(IBoard* board, BubbleQueue* bubbleQueue);
    void Finish();
    void LateUpdate() override;
    void OnDisable() override { ClearAim(); }
    void OnApplicationFocus(bool focused) override { m_isApplicationFocus = focused; }

    /// Whether it would take a shot now.
    [[nodiscard]] bool IsReady() const;
    /// Holding and releasing the pointer there, in one call and whatever the UI covers. False if nothing was fired.
    bool ShootTowards(Vec2 worldPoint);
    /// Flies a bubble that is no longer in the queue. Ignored while another is in flight.
    void Shoot(IBubble* thrownBubble, TrajectoryData trajectory, float speed);
    /// None for a direction that is too flat, that meets nothing, or that bounces too often.
    [[nodiscard]] std::optional<TrajectoryData> GetTrajectory(Vec2 initialPoint, Vec2 direction,
                                                              bool ignoreBubbles) const;
    /// The part of a path that the aim mode shows.
    [[nodiscard]] std::vector<Vec2> DrawBasicAimLine(std::vector<Vec2> waypoints) const;

    [[nodiscard]] AimLine* GetAimLine() const { return m_aimLine; }
    [[nodiscard]] AimLineMode GetAimLineMode() const { return m_aimLineMode; }
    void SetAimLineMode(AimLineMode mode);
    /// The aim-line booster: the whole path shows, whatever the mode.
    void SetAimLineBoosted(bool isBoosted) { m_isAimLineBoosted = isBoosted; }
    void SetBubbleIndexForAimline(int bubbleType) { m_aimLine->SetImpactAimLineBubbleIndex(bubbleType); }
    /// The path of the last aiming frame.
    [[nodiscard]] const TrajectoryData& GetTrajectoryData() const { return m_trajectoryData; }

    [[nodiscard]] bool IsShooting() const { return m_shooting; }
    [[nodiscard]] float ShootingSpeed() const { return m_shootingSpeed; }
    void SetShootingSpeed(float speed) { m_shootingSpeed = speed; }
    [[nodiscard]] bool ShootingEnabled() const { return m_shootingEnabled; }
    void SetShootingEnabled(bool enabled) { m_shootingEnabled = enabled; }
    [[nodiscard]] static bool ShootingLocked();
    /// While set, the press under way is swallowed up to and including its release.
    void SetFirstTouch(bool firstTouch) { m_firstTouch = firstTouch; }
    /// True until `FirstReleaseEvent`.
    [[nodiscard]] bool IsFirstShot() const { return m_firstShot; }
    [[nodiscard]] IBubble* LastBubbleShot() const { return m_lastBubbleShot; }
    [[nodiscard]] BubbleQueue* GetBubbleQueue() const { return m_bubbleQueue; }
    [[nodiscard]] IBoard* GetBoard() const { return m_board; }

    /// The level's first release, whether or not it fires: the moment at which the level costs a heart.
    Event<> FirstReleaseEvent;
    Event<IBubble*> BubbleThrownEvent;
    Event<> BubbleHitWallEvent;
    /// The shot and the bubble that its path ended on, if any. Not raised for a shot that does not land.
    Event<IBubble*, IBubble*> BubbleLandedEvent;
    /// After every flight.
    Event<> FlightEndedEvent;

private:
    void Aim(Vec2 target);
    void Release(Vec2 target);
    void ClearAim();
    [[nodiscard]] std::vector<Vec2> ShownPath(const IBubble& bubble) const;
    Routine Fly(Ref<IBubble> bubble, TrajectoryData trajectory, float speed);
    void OnBubbleHitWall();

    Ref<AimLine> m_aimLine;
    AimLineMode m_aimLineMode = AimLineMode::basic;
    float m_aimLineOffset = 0.8f;
    /// The shares of a straight path, and of the piece after the bounce, that `bounces2` shows.
    float m_aimLineNormalLength = 1;
    float m_aimLineBounceLength = 1;
    /// The boosters and supers, whose whole path always shows.
    std::vector<int> m_fullAimLineBubbleTypes;
    /// Bubbles are hit by a smaller circle than walls are, so that shots slip through gaps.
    float m_smallBubbleRadiusFactor = 0.4f;
    float m_shootingSpeed = 30;
    AudioClip m_bubbleFireSfx;
    AudioClip m_bounceSfx;

    Ref<IBoard> m_board;
    Ref<BubbleQueue> m_bubbleQueue;
    TrajectoryData m_trajectoryData;
    Ref<IBubble> m_lastBubbleShot;
    bool m_isApplicationFocus = true;
    bool m_isAimLineBoosted = false;
    bool m_shooting = false;
    bool m_shootingEnabled = false;
    bool m_firstTouch = false;
    /// The pointer is held in a press that began while shots were locked.
    bool m_pressHeldBack = false;
    bool m_firstShot = false;
};

} // namespace Vektal
