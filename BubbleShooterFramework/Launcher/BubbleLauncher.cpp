/*
 * Turns a held pointer into an aimed path and its release into a flying bubble. LateUpdate reads
 * the pointer; Aim traces a trajectory with circle casts, keeps it in m_trajectoryData and shows
 * it; Release dequeues the active bubble and Fly carries it along that path. An empty path means
 * that there is no aim, so ClearAim is enough to make a release fire nothing. m_shooting bars a
 * new shot until the flight has ended.
 */
#include "BubbleShooterFramework/Launcher/BubbleLauncher.h"

#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Input/InputLocker.h"
#include "BubbleShooterFramework/Input/MouseInput.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Physics.h"
#include "engine/UI/Pointer/EventSystem.h"

namespace Vektal {

namespace {

constexpr std::uint32_t WallMask = ObjectLayer::Mask(ObjectLayer::Wall);
constexpr std::uint32_t BoundsMask = WallMask | ObjectLayer::Mask(ObjectLayer::TopStop);
// Adds what stops a landing bubble. A bubble that does not land is cast with BoundsMask instead,
// and so passes through the board and the sink holes.
constexpr std::uint32_t ShotMask = BoundsMask | ObjectLayer::Mask(ObjectLayer::Board, ObjectLayer::SinkHole);

// Nine casts allow at most eight bounces, since the ninth piece has to end the path.
constexpr int MostSegments = 9;
/// Lifts a cast off the wall that it has just bounced from.
constexpr float CastHeadStart = 0.1f;
/// So that rounding does not refuse the minimum angle itself.
constexpr float AngleTolerance = 0.001f;
/// A piece of the aim line that is no longer than this is never cut.
constexpr float ShortestCutLength = 1;
constexpr std::string_view FireTrigger = "fire";

int LayerOf(const CastHit& hit) {
    return hit.node->Layer();
}

} // namespace

void BubbleLauncher::Describe(Fields<BubbleLauncher>& fields) {
    fields.Add("m_aimLine", &BubbleLauncher::m_aimLine);
    fields.Add("m_aimLineMode", &BubbleLauncher::m_aimLineMode);
    fields.Add("m_aimLineOffset", &BubbleLauncher::m_aimLineOffset);
    fields.Add("m_aimLineNormalLength", &BubbleLauncher::m_aimLineNormalLength);
    fields.Add("m_aimLineBounceLength", &BubbleLauncher::m_aimLineBounceLength);
    fields.Add("m_fullAimLineBubbleTypes", &BubbleLauncher::m_fullAimLineBubbleTypes);
    fields.Add("m_smallBubbleRadiusFactor", &BubbleLauncher::m_smallBubbleRadiusFactor);
    fields.Add("m_shootingSpeed", &BubbleLauncher::m_shootingSpeed);
    fields.Add("m_bubbleFireSfx", &BubbleLauncher::m_bubbleFireSfx);
    fields.Add("m_bounceSfx", &BubbleLauncher::m_bounceSfx);
}

void BubbleLauncher::Init(IBoard* board, BubbleQueue* bubbleQueue) {
    m_board = board;
    m_bubbleQueue = bubbleQueue;
    m_trajectoryData = {};
    m_firstShot = true;
}

void BubbleLauncher::Finish() {
    ClearAim();
    SetAimLineMode(AimLineMode::basic);
}

void BubbleLauncher::SetAimLineMode(AimLineMode mode) {
    m_aimLineMode = mode;
    m_aimLine->SetIsNormal(mode == AimLineMode::basic);
}

bool BubbleLauncher::ShootingLocked() {
    return InputLocker::IsLocked(InputLocker::Inputs::SHOOT);
}

// Aim dereferences the active bubble unchecked and relies on this test. The queue is tested before
// it is asked anything.
bool BubbleLauncher::IsReady() const {
    return m_shootingEnabled && !m_shooting && m_isApplicationFocus && !ShootingLocked() && m_bubbleQueue &&
           !m_bubbleQueue->IsAnimating() && m_bubbleQueue->ActiveBubble() != nullptr;
}

void BubbleLauncher::LateUpdate() {
    // While this is set, a press neither aims nor fires. It drops in the first frame in which the
    // pointer is not held or is let go, and that frame is given up too.
    if (m_firstTouch) {
        // Ready or not: a release that went unseen would cost the player the next press.
        m_firstTouch = MouseInput::GetMouseDown() && !MouseInput::GetMouseUp();
        return;
    }
    // A press that began while shots were locked (under a tutorial's card, which a tap or its time then closes) is
    // no shot, however it is moved or let go once they are free again.
    const MouseInput::Pointer held = MouseInput::GetMouse();
    // Once set, the flag outlives the lock. It drops in the frame of the release, which still
    // returns here, so that release cannot fire.
    if (m_pressHeldBack || (ShootingLocked() && held.isDown && !held.isUp)) {
        m_pressHeldBack = held.isDown && !held.isUp;
        ClearAim();
        return;
    }
    // When not ready, the default pointer is neither down nor up, so the aim is cleared just
    // below.
    const MouseInput::Pointer pointer = IsReady() ? held : MouseInput::Pointer();
    if ((!pointer.isDown && !pointer.isUp) || EventSystem::IsPointerOverUI()) {
        ClearAim();
        return;
    }
    // A second finger freezes the aim: the last path stays, and a release still fires along it. A
    // tap within one frame is both down and up, so it aims here and fires below.
    if (pointer.isDown && pointer.touchCount <= 1) {
        Aim(pointer.worldPosition);
    }
    if (pointer.isUp) {
        Release(pointer.worldPosition);
    }
}

// Takes the same way as the player's press. It gives false when not ready, and also when Aim finds
// no path or a disabled line, as Release then starts no flight.
bool BubbleLauncher::ShootTowards(Vec2 worldPoint) {
    if (!IsReady()) {
        return false;
    }
    Aim(worldPoint);
    Release(worldPoint);
    return m_shooting;
}

void BubbleLauncher::Aim(Vec2 target) {
    const IBubble& bubble = *m_bubbleQueue->ActiveBubble();
    const Vec2 origin = bubble.GetNode()->Position();
    auto trajectory = GetTrajectory(origin, target - origin, false);
    if (!trajectory) {
        ClearAim();
        return;
    }
    m_trajectoryData = std::move(*trajectory);
    m_aimLine->SetColorMask(bubble.GetBubbleColorMask());
    m_aimLine->SetBubbleBeingHit(m_trajectoryData.HitBubble);
    m_aimLine->SetWorldSpacePoints(ShownPath(bubble));
    // The count includes the starting point: a straight shot passes 2, a shot with one bounce 3.
    m_aimLine->SetIsDisabled(
        !bubble.CanBeFiredAt(m_trajectoryData.HitBubble, static_cast<int>(m_trajectoryData.WayPoints.size())));
}

std::vector<Vec2> BubbleLauncher::ShownPath(const IBubble& bubble) const {
    // From just outside the front bubble to the surface that the shot will touch.
    const std::vector<Vec2>& path = m_trajectoryData.WayPoints;
    std::vector<Vec2> shown = path;
    // GetTrajectory gives no path of fewer than two points, so path[1] exists. Directions come
    // from the unshifted path, so moving the start does not affect the end of a two-point line.
    shown.front() += Normalized(path[1] - path.front()) * m_aimLineOffset;
    shown.back() += Normalized(path.back() - path[path.size() - 2]) * m_board->CellRadius();
    const bool showsAll =
        m_isAimLineBoosted || std::ranges::count(m_fullAimLineBubbleTypes, bubble.GetBubbleType()) > 0;
    return showsAll ? shown : DrawBasicAimLine(std::move(shown));
}

std::vector<Vec2> BubbleLauncher::DrawBasicAimLine(std::vector<Vec2> waypoints) const {
    if (m_aimLineMode != AimLineMode::bounces2 || waypoints.size() < 2) {
        return waypoints;
    }
    const bool bounces = waypoints.size() > 2;
    // A straight path keeps its one piece and a bouncing one its first two: of five points, three
    // remain. The last piece is then shortened by a factor; at 0.5, a piece 8 long is drawn 4
    // long.
    waypoints.resize(bounces ? 3 : 2);
    const Vec2 from = waypoints[waypoints.size() - 2];
    if (glm::distance(from, waypoints.back()) > ShortestCutLength) {
        waypoints.back() = Lerp(from, waypoints.back(), bounces ? m_aimLineBounceLength : m_aimLineNormalLength);
    }
    return waypoints;
}

void BubbleLauncher::Release(Vec2 target) {
    // The first release after Init is announced even if no shot comes of it.
    if (std::exchange(m_firstShot, false)) {
        FirstReleaseEvent.InvokeSafely();
    }
    if (m_trajectoryData.WayPoints.size() > 1 && !m_aimLine->IsDisabled()) {
        // Dequeued only after the path has been checked, so a refused shot costs no bubble.
        IBubble* bubble = m_bubbleQueue->Dequeue();
        if (bubble->AsHandler<IDontLandOnBoard>() != nullptr) {
            const Vec2 origin = bubble->GetNode()->Position();
            // The aimed path stops at the first bubble, so this one is traced again without them.
            // If that fails, the empty path makes Fly go straight to FinishedTrajectory.
            m_trajectoryData = GetTrajectory(origin, target - origin, true).value_or(TrajectoryData());
        }
        // The path is passed by value, so the ClearAim below does not empty the one in flight.
        Shoot(bubble, m_trajectoryData, m_shootingSpeed);
    }
    ClearAim();
}

void BubbleLauncher::ClearAim() {
    m_trajectoryData.WayPoints.clear();
    if (m_aimLine) {
        m_aimLine->Clear();
    }
}

std::optional<BubbleLauncher::TrajectoryData> BubbleLauncher::GetTrajectory(Vec2 initialPoint, Vec2 direction,
                                                                            bool ignoreBubbles) const {
    direction = Normalized(direction);
    // Taking the absolute x lets one minimum serve both sides: (-0.6, 0.8) is measured as (0.6,
    // 0.8), about 53 degrees. Level and downward shots are refused.
    if (AngleOf({std::abs(direction.x), direction.y}) + AngleTolerance < MinimumAngle || direction.y <= 0) {
        return std::nullopt;
    }
    const float radius = m_board->CellRadius();
    const float smallRadius = radius * m_smallBubbleRadiusFactor;
    const std::uint32_t mask = ignoreBubbles ? BoundsMask : ShotMask;
    const auto cast = [&direction](Vec2 from, float circleRadius, std::uint32_t layers) {
        return Physics::CircleCast(from, circleRadius, direction, Physics::Unlimited, layers);
    };

    TrajectoryData trajectory{{initialPoint}};
    for (int segment = 0; segment < MostSegments; ++segment) {
        const Vec2 from = trajectory.WayPoints.back();
        const Vec2 start = from + CastHeadStart * direction;
        const auto bigHit = cast(start, radius, mask);
        if (!bigHit) {
            return std::nullopt;
        }
        Vec2 bounce = bigHit->centroid;
        // The wide circle finds what is near; the small one decides whether the shot really hits
        // it. With a radius factor below 1, a bubble that is merely grazed does not stop the shot,
        // which can so slip through narrow gaps.
        const auto smallHit = LayerOf(*bigHit) == ObjectLayer::Wall ? std::nullopt : cast(from, smallRadius, mask);
        if (smallHit && LayerOf(*smallHit) != ObjectLayer::Wall) {
            trajectory.HitBubble = smallHit->collider->GetComponentInParent<IBubble>();
            // Moves the centre from the small circle's contact to the resting place. With a radius
            // of 0.5 and a factor of 0.5, the end is drawn back by 0.25, where a full-sized bubble
            // touches head-on; at a sink hole it goes 0.75 further in.
            const float depth =
                LayerOf(*smallHit) == ObjectLayer::SinkHole ? smallRadius + radius : smallRadius - radius;
            // The direction climbs, so a lower end lies behind this piece's start. It is left out:
            // the path then ends at the last bounce, or does not exist if this is the first piece.
            if (const Vec2 end = smallHit->centroid + depth * direction; end.y >= from.y) {
                trajectory.WayPoints.push_back(end);
            }
            return trajectory.WayPoints.size() > 1 ? std::optional(std::move(trajectory)) : std::nullopt;
        }
        // Here the small circle got past what the wide one touched and met a wall. The bounce
        // point is cast again at full radius against walls alone, or the bubble would turn at the
        // grazed obstacle.
        if (const auto wallHit = smallHit ? cast(start, radius, WallMask) : std::nullopt) {
            bounce = wallHit->centroid;
        }
        trajectory.WayPoints.push_back(bounce);
        // Walls are taken as upright: (0.6, 0.8) becomes (-0.6, 0.8). As y stays positive, the
        // angle check above holds for the later pieces too.
        direction.x = -direction.x;
    }
    Log::Warning("Going On Infinite Loop. Breaking the loop.");
    return std::nullopt;
}

void BubbleLauncher::Shoot(IBubble* thrownBubble, TrajectoryData trajectory, float speed) {
    if (m_shooting) {
        return;
    }
    StartRoutine(Fly(thrownBubble, std::move(trajectory), speed));
    AudioManager::Instance()->PlaySoundEffect(m_bubbleFireSfx);
    m_lastBubbleShot = thrownBubble;
    BubbleThrownEvent.Invoke(thrownBubble);
}

Routine BubbleLauncher::Fly(Ref<IBubble> bubble, TrajectoryData trajectory, float speed) {
    m_shooting = true;
    if (Animator* animator = m_bubbleQueue->BubbleQueueAnimator()) {
        animator->SetTrigger(FireTrigger);
    }
    // The throw is announced first, even if the flight is over at once.
    co_await NextFrame();

    if (auto* listener = bubble.As<INotifyWhenShot>()) {
        listener->NotifyShot();
    }
    auto* nonLanding = bubble->AsHandler<IDontLandOnBoard>();
    // Asked before each step, because the bubble may vanish in flight, and one that does not land
    // may end its own flight early.
    const auto isDone = [&] { return !bubble || (nonLanding != nullptr && nonLanding->IsDone()); };
    for (std::size_t next = 1; next < trajectory.WayPoints.size(); ++next) {
        const Vec2 waypoint = trajectory.WayPoints[next];
        for (bool isReached = false; !isReached && !isDone();) {
            const Vec2 position = bubble->GetNode()->Position();
            const float step = speed * Time::Delta();
            // At speed 10 and a frame of 0.02 s the step is 0.2, so a way point 0.15 away is
            // reached in this frame. The remaining 0.05 is not carried over; the next piece starts
            // in the next frame.
            isReached = step >= glm::distance(position, waypoint);
            bubble->GetNode()->SetPosition(MoveTowards(position, waypoint, step));
            co_await NextFrame();
        }
        // The last point is the end of the path and not a wall, so three points make one bounce.
        if (next + 1 < trajectory.WayPoints.size()) {
            OnBubbleHitWall();
        }
    }

    // A bubble that has vanished gets neither call, yet the flight is still ended below.
    if (bubble && nonLanding != nullptr) {
        nonLanding->FinishedTrajectory();
    } else if (bubble) {
        // Safely, so that one bubble's faulty hook cannot leave the level waiting for ever.
        BubbleLandedEvent.InvokeSafely(bubble, trajectory.HitBubble);
    }
    // Cleared after the landing handlers, so a shot that they ask for is refused, and before
    // FlightEndedEvent, so its listeners no longer find a flight under way.
    m_shooting = false;
    FlightEndedEvent.Invoke();
}

void BubbleLauncher::OnBubbleHitWall() {
    AudioManager::Instance()->PlaySoundEffect(m_bounceSfx);
    BubbleHitWallEvent.Invoke();
}

} // namespace Vektal
