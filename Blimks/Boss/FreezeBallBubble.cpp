/*
 * Runs a ball from its wait on layer 1, through its flight into the cell, to its return to the
 * boss. Cast drives the first half: only the picture flies while the bubble stays in its cell,
 * then the ball takes over layer 0 and CastAnimationCompleted is raised. DropSequenceRoutine
 * drives the second half and moves the bubble's node itself, holding a turn lock until the boss
 * has been hit. Both flights use the same point on the screen, given by BossPosition.
 */
#include "Blimks/Boss/FreezeBallBubble.h"

#include "Blimks/Boss/BossAnimationController.h"
#include "Blimks/Bubbles/Board/TurnLock.h"
#include "Blimks/Bubbles/LevelEditorScene.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/BoardOnScreenDetector.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Body.h"
#include "engine/Tween/Ease.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {
constexpr float UnseenScale = 1e-5f;
constexpr float LongestCastDelay = 1;
constexpr float EffectDelay = 0.2f;
} // namespace

void FreezeBallArtPoolable::Describe(Fields<FreezeBallArtPoolable>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_freezeBubbleEffect", &FreezeBallArtPoolable::m_freezeBubbleEffect);
}

// The strings are the names that Fields gets, and some differ from the members', such as
// "artPrefab" for m_artPrefab. Keep the string when renaming a member.
void FreezeBallBubble::Describe(Fields<FreezeBallBubble>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("artPrefab", &FreezeBallBubble::m_artPrefab);
    fields.Add("viewportCastSource", &FreezeBallBubble::m_viewportCastSource);
    fields.Add("m_freezeBallReleaseClip", &FreezeBallBubble::m_freezeBallReleaseClip);
    fields.Add("m_freezeBallLandClip", &FreezeBallBubble::m_freezeBallLandClip);
    fields.Add("m_arriveDistance", &FreezeBallBubble::m_arriveDistance);
    fields.Add("castTravelTotalTime", &FreezeBallBubble::m_castTravelTotalTime);
    fields.Add("timeTravelToBoss", &FreezeBallBubble::m_timeTravelToBoss);
    fields.Add("fallGravityForce", &FreezeBallBubble::m_fallGravityForce);
}

void FreezeBallBubble::OnSpawn() {
    MovingBlimksBubble::OnSpawn();
    // Balls are reused, so listeners from an earlier use would otherwise hear of this cast too.
    CastAnimationCompleted.Clear();
    SetLayer(WaitingLayer);
    // Comes before the scale and the effect, which both act on the picture set here. In the level
    // editor the ball shows at full size straight away, as no cast brings it in there.
    SetArt(m_artPrefab);
    ArtPlacement()->SetLocalScale(IsLevelEditorScene() ? 1 : UnseenScale);
    ShowEffect(IsLevelEditorScene());
}

PropertyMapping FreezeBallBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = MovingBlimksBubble::KeyAndPropertyNameMapping();
    mapping.Add("layer", this, &FreezeBallBubble::Layer, &FreezeBallBubble::SetLayer);
    return mapping;
}

void FreezeBallBubble::HandleZOrderingOnBoard() {
    SetSorting(BubbleSortingLayer::BoardForeground);
}

void FreezeBallBubble::ShowEffect(bool isShown) const {
    if (const auto* art = BubbleArt() != nullptr ? BubbleArt()->GetComponent<FreezeBallArtPoolable>() : nullptr) {
        art->FreezeBubbleEffect()->SetActive(isShown);
    }
}

Vec2 FreezeBallBubble::BossPosition() const {
    const Rect screen = BoardOnScreenDetector::ScreenRect();
    // The cast source is a fraction of the screen. For a screen from (-5, -10) to (5, 10) the
    // default (0.5, 0.85) gives (0, 7).
    return screen.min + (screen.max - screen.min) * m_viewportCastSource;
}

Routine FreezeBallBubble::Cast() {
    // Without a picture the sound, the wait and the flight are left out, but the swap and the
    // event still follow, so whoever waits for the cast is not left hanging.
    if (BubbleArt() != nullptr) {
        AudioManager::Instance()->PlaySoundEffect(m_freezeBallReleaseClip);
        co_await Seconds(Random::Cosmetic().Range(0.0f, LongestCastDelay));
        co_await FlyIntoCell(BubbleArt());
    }
    co_await NextFrame();
    // Done before the event, so that listeners find the ball already on layer 0.
    RemoveBubbleUnderneathAndSetLayerToZero();
    CastAnimationCompleted.InvokeSafely(this);
}

Routine FreezeBallBubble::FlyIntoCell(Ref<Node> art) {
    const Vec2 start = BossPosition();
    bool hasArrived = false;
    for (float elapsed = 0; elapsed <= m_castTravelTotalTime; elapsed += Time::Delta()) {
        const float progress = Eased(Ease::OutSine, elapsed / m_castTravelTotalTime);
        // Read anew each frame, so the flight still ends in the cell if the node moves meanwhile.
        const Vec2 cell = GetNode()->Position();
        ArtPlacement()->SetLocalScale(std::max(progress, UnseenScale));
        art->SetPosition(Lerp(start, cell, progress));
        ShowEffect(elapsed > EffectDelay);
        // The exchange is reached only once the ball is near enough, and then lets the sound
        // through a single time, though later frames are near as well.
        if (glm::distance(art->Position(), cell) < m_arriveDistance && !std::exchange(hasArrived, true)) {
            AudioManager::Instance()->PlaySoundEffect(m_freezeBallLandClip);
        }
        co_await NextFrame();
    }
    // The last frame of the loop may fall short of full progress, so the end state is set
    // outright.
    ArtPlacement()->SetLocalScale(1);
    art->SetLocalPosition(Vec2(0));
}

void FreezeBallBubble::RemoveBubbleUnderneathAndSetLayerToZero() {
    // Makes a second call harmless. On layer 0 the ball would find itself as the bubble underneath
    // and go to the pool.
    if (!IsOnBoard() || Layer() == 0) {
        return;
    }
    IBoard& board = *GetBoard();
    const VectorHex cell = Position();
    if (const IBubble* underneath = board.GetCell(cell, 0)) {
        board.RemoveCell(cell, 0);
        PoolManager::PoolObject(underneath->GetNode());
    }
    // Must come before SetLayer(0), as Layer() still names the slot that the ball is leaving.
    board.RemoveCell(cell, Layer());
    SetLayer(0);
    board.SetCell(cell, this, 0);
}

Routine FreezeBallBubble::DropSequenceRoutine() {
    {
        // The inner block ends the lock before the pop animation, so this lock does not make the
        // turn wait for that.
        const TurnLock lock(*this);
        co_await FallAndFlyToBoss();
        if (auto* boss = Scenes::FindComponent<BossAnimationController>()) {
            boss->GetHit();
        }
        DispatchReachedTargetEvent();
    }
    co_await PopAnimationSequence();
    DispatchDropEndEvent();
}

Routine FreezeBallBubble::FallAndFlyToBoss() {
    SetSorting(BubbleSortingLayer::Foreground);
    const Ref<Body> body = StartFalling(m_fallGravityForce);
    co_await Seconds(Random::Cosmetic().Range(m_minDropDuration, m_maxDropDuration));

    // It goes on falling while the pull grows, which slings it round.
    Node& node = *GetNode();
    for (float elapsed = 0; elapsed <= m_timeTravelToBoss; elapsed += Time::Delta()) {
        // Each step starts from the present position and not from a fixed one, so the body's fall
        // still counts. Halfway through the time the pull covers only about 3 percent of the
        // remaining way in a frame; at the end it covers all of it.
        node.SetPosition(Lerp(node.Position(), BossPosition(), Eased(Ease::InExpo, elapsed / m_timeTravelToBoss)));
        co_await NextFrame();
    }
    node.SetPosition(BossPosition());
    // The body has to act until here for the curved path, and must then go at once, or the ball
    // would fall on during its pop.
    DestroyImmediate(body);
}

} // namespace Vektal
