/*
 * Ties a ghost in layer 1 to the bubble in layer 0 of the same cell and makes that bubble come and
 * go with the turns. ApplyState is the centre: it adopts the bubble, puts it into the grid or
 * takes it out, and refreshes the art. OnTurnEnd flips the state, and OnTurnStart and the routine
 * started by OnSegmentLoaded apply it again. Adopt alone changes m_affectedBubble, so that the
 * event handlers move along with it. When either of the two pops or drops, the other goes too.
 */
#include "Blimks/Bubbles/Obstacles/GhostBubble.h"

#include "Blimks/Bubbles/LevelEditorScene.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Data/Fields.h"
#include "engine/Physics/Collider.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

constexpr std::string_view VisibleClipName = "idle_eyesOpen";
constexpr std::string_view InvisibleClipName = "idle_eyesShut";
/// For a shot that has come to rest in the cell while it stays empty.
constexpr float IntruderPopDelay = 0.65f;
constexpr std::array<std::pair<std::string_view, BubbleColorMask>, 6> ColorFlags{
    {{"IsBlue", BubbleColorMask::blue},
     {"IsGreen", BubbleColorMask::green},
     {"IsPurple", BubbleColorMask::purple},
     {"IsRed", BubbleColorMask::red},
     {"IsTeal", BubbleColorMask::teal},
     {"IsYellow", BubbleColorMask::yellow}}};

void ShowArt(const IBubble& bubble, bool isShown) {
    if (Node* art = bubble.BubbleArt()) {
        art->SetActive(isShown);
    }
}

} // namespace

void GhostBubble::Describe(Fields<GhostBubble>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("artPrefab", &GhostBubble::m_artPrefab);
    fields.Add("m_fadeSfx", &GhostBubble::m_fadeSfx);
}

PropertyMapping GhostBubble::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = BaseBubble::KeyAndPropertyNameMapping();
    // Loading only stores the flag. Applying it here could find the cell still empty, and
    // ApplyState pops a ghost that has nothing to haunt.
    mapping.Add(VisibleKey, this, &GhostBubble::IsVisible, &GhostBubble::StoreIsVisible);
    return mapping;
}

void GhostBubble::OnSpawn() {
    BaseBubble::OnSpawn();
    SetArt(m_artPrefab);
    AddLock();
    m_isVisible = false;
    m_isInLevelEditor = IsLevelEditorScene();
    OnSegmentLoaded();
}

void GhostBubble::OnDespawn() {
    // Whoever clears the board does not find a bubble that is out of the grid.
    const IBubble* hidden = m_affectedBubble && !m_affectedBubble->IsOnBoard() ? m_affectedBubble.Get() : nullptr;
    // Let go before it is pooled, so that it goes back with its art shown and without this ghost's
    // handlers.
    Adopt(nullptr);
    if (hidden != nullptr) {
        PoolManager::PoolObject(hidden->GetNode());
    }
    BaseBubble::OnDespawn();
}

void GhostBubble::OnSegmentLoaded() {
    // At most one routine may run, or each loaded segment would add another endless loop in the
    // editor.
    m_pendingApplication.Stop();
    m_pendingApplication = StartRoutine(ApplyStateSoon());
}

Routine GhostBubble::ApplyStateSoon() {
    co_await NextFrame();
    ApplyState();
    // In the editor the bubble under it can be painted over at any time.
    while (m_isInLevelEditor) {
        co_await Seconds(Random::Cosmetic().Value());
        ApplyState();
    }
}

// Sets the bubble's collider and art anew in every frame. Its art stays hidden in both states,
// since the ghost is drawn instead; only the collider follows m_isVisible.
void GhostBubble::Update() {
    if (!m_affectedBubble || IsPopped()) {
        return;
    }
    // The level's intro switches every collider on, and a change of colour brings new art.
    if (Collider* collider = m_affectedBubble->GetCollider()) {
        collider->SetEnabled(m_isVisible);
    }
    ShowArt(*m_affectedBubble, false);
}

// While the ghost is faded this may be a shot that came to rest in the cell, so it has to be
// compared with m_affectedBubble before it is taken for the haunted one.
IBubble* GhostBubble::BubbleInCell() const {
    return IsOnBoard() ? GetBoard()->GetCell(Position(), 0) : nullptr;
}

BubbleColorMask GhostBubble::GetBubbleColorMask() const {
    // Before the adoption, and throughout the editor, where nothing is adopted, the bubble in the
    // cell stands in.
    const IBubble* bubble = m_affectedBubble ? m_affectedBubble.Get() : BubbleInCell();
    return bubble != nullptr ? bubble->GetBubbleColorMask() : BubbleColorMask::colorless;
}

void GhostBubble::SetBubbleColorMask(BubbleColorMask colors) {
    if (IBubble* bubble = m_affectedBubble ? m_affectedBubble.Get() : BubbleInCell()) {
        bubble->SetBubbleColorMask(colors);
        RefreshArt();
    }
}

void GhostBubble::OnTurnEnd() {
    SetIsVisible(!m_isVisible);
    // Tested after the flip, so the sound belongs to the turn in which the ghost fades.
    if (!m_isVisible && IsOnScreen()) {
        AudioManager::Instance()->PlaySoundEffect(m_fadeSfx);
    }
}

void GhostBubble::SetIsVisible(bool isVisible) {
    m_isVisible = isVisible;
    ApplyState();
}

void GhostBubble::ApplyState() {
    if (IsLeaving()) {
        return;
    }
    // The editor gets only the art refresh, so the bubble stays in the grid where it can be
    // edited.
    if (!m_isInLevelEditor && IsOnBoard()) {
        // Adopts only when it has no bubble, so a shot that lands in the faded cell does not take
        // the place of the haunted one.
        if (!m_affectedBubble) {
            Adopt(BubbleInCell());
        }
        if (!m_affectedBubble) {
            Pop();
            return;
        }
        m_isVisible ? MakeVisible() : MakeInvisible();
        // Hides the bubble's art and sets its collider at once instead of in the next frame.
        Update();
    }
    RefreshArt();
}

void GhostBubble::MakeVisible() {
    if (IBubble* intruder = BubbleInCell(); intruder != nullptr && intruder != m_affectedBubble) {
        intruder->Pop();
    }
    // Works only if the intruder has left the cell. Otherwise the bubble stays out, and the next
    // ApplyState tries again.
    PutAffectedBubbleBack();
}

// Takes the bubble out of the grid the first time. Later calls find the cell empty and do nothing,
// unless a shot has come to rest there.
void GhostBubble::MakeInvisible() {
    IBubble* bubble = BubbleInCell();
    if (bubble == m_affectedBubble && !bubble->IsLeaving()) {
        GetBoard()->RemoveCell(Position(), 0);
        bubble->GetNode()->SetParent(GetBoard()->BubbleContainer());
    } else if (bubble != nullptr) {
        bubble->SchedulePop(IntruderPopDelay, false);
    }
}

void GhostBubble::PutAffectedBubbleBack() {
    if (m_affectedBubble && IsOnBoard() && BubbleInCell() == nullptr) {
        GetBoard()->SetCell(Position(), m_affectedBubble, 0);
    }
}

void GhostBubble::RefreshArt() const {
    Node* art = BubbleArt();
    if (art == nullptr) {
        return;
    }
    if (auto* animator = art->GetComponentInChildren<Animator>()) {
        animator->SetBool("IsVisible", m_isVisible);
        for (const auto& [flag, color] : ColorFlags) {
            // Compared for equality, so a colourless or mixed bubble leaves all six flags off.
            animator->SetBool(flag, GetBubbleColorMask() == color);
        }
    }
    const std::string_view clip = m_isVisible ? VisibleClipName : InvisibleClipName;
    for (Skeleton* skeleton : art->GetComponentsInChildren<Skeleton>()) {
        // ApplyState runs repeatedly within one state, and playing the same clip again would make
        // it jump back to its start.
        if (const TrackEntry* playing = skeleton->Tracks().Current(); playing == nullptr || playing->Name() != clip) {
            skeleton->Tracks().Play(clip, true);
        }
    }
}

// Null just lets go of the present bubble. Its handlers are removed before new ones are added, so
// adopting the same bubble twice still leaves one of each.
void GhostBubble::Adopt(IBubble* bubble) {
    if (IBubble* previous = std::exchange(m_affectedBubble, bubble)) {
        previous->DropEvent.Remove(this, &GhostBubble::HandleAffectedBubbleDroppedOrPopped);
        previous->PopEvent.Remove(this, &GhostBubble::HandleAffectedBubbleDroppedOrPopped);
        // Update has kept the art hidden, and nothing else here would show it again.
        ShowArt(*previous, true);
    }
    if (bubble != nullptr) {
        bubble->DropEvent.Add(this, &GhostBubble::HandleAffectedBubbleDroppedOrPopped);
        bubble->PopEvent.Add(this, &GhostBubble::HandleAffectedBubbleDroppedOrPopped);
    }
}

void GhostBubble::HandleAffectedBubbleDroppedOrPopped(IBubble* /*bubble*/) {
    Adopt(nullptr);
    if (!IsLeaving()) {
        Pop();
    }
}

void GhostBubble::Pop() {
    if (IsPopped()) {
        return;
    }
    // Forgotten first, so that its pop does not pop the ghost a second time.
    IBubble* affected = m_affectedBubble;
    Adopt(nullptr);
    // For a visible ghost this is its own bubble, and the test for leaving below keeps it from
    // popping twice. For a faded one it is a shot at rest in the cell, and the haunted bubble
    // follows separately.
    if (IBubble* bubble = BubbleInCell(); bubble != nullptr && !bubble->IsLeaving()) {
        bubble->Pop();
    }
    if (affected != nullptr && !affected->IsLeaving() && IsOnBoard()) {
        // From its cell, where the shooter counts it and returns it to the pool.
        GetBoard()->SetCell(Position(), affected, 0);
        affected->Pop();
    }
    BaseBubble::Pop();
}

} // namespace Vektal
