/*
 * Feeds new coloured bubbles into a row from a spout that sits on another bubble. OnPreScroll
 * finds that body in layer 0 and listens for its pop. OnTurnEnd arms the spawner once it is able
 * to spawn, and OnTurnStart then calls SpawnTowards for each side it faces, which shifts the row
 * through BubbleMoves and places the new bubble. A pop of either body or spawner reaches the
 * other, and ReleaseBody cuts the link first so that it does not come back.
 */
#include "Blimks/Bubbles/Moving/BubbleSpawner.h"

#include "Blimks/Bubbles/BubbleType.h"
#include "Blimks/Bubbles/Moving/BubbleMoves.h"
#include "BubbleShooterFramework/Audio/AudioManager.h"
#include "BubbleShooterFramework/Board/Layers.h"
#include "BubbleShooterFramework/Bubbles/BubbleDatabase.h"
#include "BubbleShooterFramework/Bubbles/ColoredBubble.h"
#include "BubbleShooterFramework/Pools/PoolManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Data/Fields.h"
#include "engine/Util/Random.h"

namespace Vektal {

namespace {

bool IsOfType(const IBubble* bubble, int type) {
    return bubble != nullptr && bubble->GetBubbleType() == type;
}

Routine Inflate(Node* node) {
    // Lasts as long as the push, so the new bubble grows while the row makes room. The loop stops
    // short of full size, hence the final scale of 1.
    for (float elapsed = 0; elapsed < BubbleMoves::ShiftSeconds; elapsed += Time::Delta()) {
        node->SetLocalScale(elapsed / BubbleMoves::ShiftSeconds);
        co_await NextFrame();
    }
    node->SetLocalScale(1);
}

} // namespace

void BubbleSpawner::Describe(Fields<BubbleSpawner>& fields) {
    fields.Base<BaseBubble>();
    fields.Add("spawnDirection", &BubbleSpawner::m_spawnDirection);
    fields.Add("m_leftArtPrefab", &BubbleSpawner::m_leftArtPrefab);
    fields.Add("m_rightArtPrefab", &BubbleSpawner::m_rightArtPrefab);
    fields.Add("m_leftAndRightArtPrefab", &BubbleSpawner::m_leftAndRightArtPrefab);
    fields.Add("m_SpawnSfx", &BubbleSpawner::m_spawnSfx);
}

void BubbleSpawner::OnSpawn() {
    m_shouldSpawn = false;
    BaseBubble::OnSpawn();
    SetSpawnDirection(m_spawnDirection);
}

void BubbleSpawner::OnDespawn() {
    BaseBubble::OnDespawn();
    ReleaseBody();
}

void BubbleSpawner::HandleZOrderingOnBoard() {
    // New bubbles come out from under its spout.
    SetSorting(BubbleSortingLayer::BoardForeground);
}

PropertyMapping BubbleSpawner::KeyAndPropertyNameMapping() {
    PropertyMapping mapping = BaseBubble::KeyAndPropertyNameMapping();
    // Goes through the setter, so that a loaded direction also changes the art.
    mapping.Add(DirectionKey, this, &BubbleSpawner::GetSpawnDirection, &BubbleSpawner::SetSpawnDirection);
    return mapping;
}

void BubbleSpawner::SetSpawnDirection(SpawnDirection direction) {
    m_spawnDirection = direction;
    SetArt(direction == SpawnDirection::Left    ? m_leftArtPrefab
           : direction == SpawnDirection::Right ? m_rightArtPrefab
                                                : m_leftAndRightArtPrefab);
}

void BubbleSpawner::OnPreScroll() {
    ReleaseBody();
    // With no coloured bubble below, the cast gives null, CanSpawn is false and nothing is blown.
    m_parentBubble = dynamic_cast<ColoredBubble*>(GetBoard()->GetCell(Position(), 0));
    if (m_parentBubble) {
        m_parentBubble->SetBubbleColorMask(BubbleColorMask::colorless);
        m_parentBubble->PopEvent.Add(this, [this](IBubble* /*body*/) { Pop(); });
    }
}

ColoredBubble* BubbleSpawner::ReleaseBody() {
    if (m_parentBubble) {
        m_parentBubble->PopEvent.RemoveAll(this);
    }
    return std::exchange(m_parentBubble, nullptr);
}

void BubbleSpawner::OnBubbleLanded(IBubble* thrownBubble) {
    if (thrownBubble->Position().IsNeighbor(Position())) {
        Pop();
    }
}

void BubbleSpawner::Pop() {
    ColoredBubble* body = ReleaseBody();
    BaseBubble::Pop();
    // A body whose own pop led here is already popped and must not be dropped as well.
    if (body != nullptr && !body->IsPopped() && !body->IsDropped()) {
        body->Drop();
    }
}

void BubbleSpawner::OnTurnStart() {
    // Once set, m_shouldSpawn stays set, so CanSpawn is asked again in case the body has gone or
    // the spawner has left the view.
    if (!m_shouldSpawn || !CanSpawn()) {
        return;
    }
    const bool left = m_spawnDirection != SpawnDirection::Right && SpawnTowards(VectorHex::Left);
    const bool right = m_spawnDirection != SpawnDirection::Left && SpawnTowards(VectorHex::Right);
    auto* art = ArtPlacement()->GetComponentInChildren<BubbleSpawnerArtPoolable>();
    if (art != nullptr && (left || right)) {
        using enum BubbleSpawnerArtPoolable::Side;
        // A spawner that faces both ways but has room only on the right plays Right; one that
        // faces a single way plays Only.
        const auto spouts = left && right ? Both : left ? Left : Right;
        art->PlayBlowBubble(m_spawnDirection == SpawnDirection::LeftAndRight ? spouts : Only);
        AudioManager::Instance()->PlaySFXOnceWithinOneSecond(m_spawnSfx);
    }
}

bool BubbleSpawner::SpawnTowards(VectorHex side) {
    IBoard& board = *GetBoard();
    std::vector<IBubble*> pushed;
    VectorHex gap = Position() + side;
    // Facing right from column 4, with plain bubbles in 5 and 6 and nothing in 7, this collects 5
    // and 6 and stops with the gap at 7. A bubble covered in layer 1 also ends the run, and since
    // its cell is occupied the push then fails.
    for (; IsOfType(board.GetCell(gap, 0), BubbleType::NormalColored) && board.GetCell(gap, 1) == nullptr;
         gap = gap + side) {
        pushed.push_back(board.GetCell(gap, 0));
    }
    // The cell of a faded ghost only looks empty: its bubble comes back.
    if (!board.IsValidGridPosition(gap) || board.GetCell(gap, 0) != nullptr ||
        IsOfType(board.GetCell(gap, 1), BubbleType::GhostBubble)) {
        return false;
    }
    // Outermost first: 6 moves to 7, then 5 to 6, so that each bubble enters a cell that is
    // already empty.
    for (IBubble* bubble : pushed | std::views::reverse) {
        BubbleMoves::Lift(*bubble);
        BubbleMoves::Glide(*bubble, bubble->Position(), bubble->Position() + side, BubbleMoves::ShiftSeconds);
    }

    auto* bubble =
        PoolManager::GetInstance<IBubble>(BubbleDatabase::Instance()->GetBubblePrefab(BubbleType::NormalColored));
    // Glide takes the board from the bubble, so this has to come before it.
    bubble->SetBoard(&board);
    bubble->SetBubbleType(BubbleType::NormalColored);
    bubble->SetBubbleColorMask(GetRandomColor());
    BubbleMoves::Glide(*bubble, Position(), Position() + side, BubbleMoves::ShiftSeconds);
    bubble->StartRoutine(Inflate(bubble->GetNode()));
    return true;
}

BubbleColorMask BubbleSpawner::GetRandomColor() const {
    // Relies on the body being there, which OnTurnStart checks through CanSpawn.
    const RandomColorSettings& settings = m_parentBubble->RandomSettings();
    const BubbleColorMask drawn = settings.IsBound() ? settings.Draw() : BubbleColorMask::colorless;
    if (HasColor(drawn)) {
        return drawn;
    }
    // A body of a fixed colour has no randomizer, and a colourless bubble could be neither seen nor matched.
    const BubbleColorMask levelColors = GetBoard()->LevelBubbleColors();
    // If the level names no colour either, EveryColor keeps Pick from getting an empty list.
    const std::vector<BubbleColorMask> colors = Split(HasColor(levelColors) ? levelColors : EveryColor);
    return Random::Play().Pick(colors);
}

void BubbleSpawnerArtPoolable::Describe(Fields<BubbleSpawnerArtPoolable>& fields) {
    fields.Base<BasePoolable>();
    fields.Add("m_animator", &BubbleSpawnerArtPoolable::m_animator);
    fields.Add("m_isDoubleBubble", &BubbleSpawnerArtPoolable::m_isDoubleBubble);
}

void BubbleSpawnerArtPoolable::OnSpawn() {
    m_animator->SetBool("DoubleHeaded", m_isDoubleBubble);
}

void BubbleSpawnerArtPoolable::PlayBlowBubble(Side side) {
    // Set before the trigger, so that the animator knows the side when the blow starts.
    m_animator->SetInteger("Side", static_cast<int>(side));
    m_animator->SetTrigger("BlowBubble");
}

} // namespace Vektal
