/*
 * Cuts a level into bands once, in Load, and then lays out one at a time, with
 * m_currentSegmentIndex as the place in the list. Load lays out the first directly, while
 * LoadNextSegment starts a routine that drops the old bubbles beforehand. Both paths end in
 * NextSegment, which raises SegmentLoadedEvent.
 */
#include "Blimks/Boss/SegmentedBubbleShooter.h"

namespace Vektal {

void SegmentedBubbleShooter::Initialize() {
    BlimksBubbleShooter::Initialize();
    m_currentSegmentIndex = -1;
}

void SegmentedBubbleShooter::Load(const LevelDataPtr& levelData, int levelIndex, bool testing) {
    BeginLoad(*levelData);
    LoadGameRules(levelData, levelIndex);
    if (!testing) {
        UseTunedShotCount();
    }

    // Rounds up: 25 rows make 3 segments. Row 23 becomes row 3 of segment 3 - 1 - 2 = 0, and row 4
    // stays row 4 in segment 2.
    m_segments.assign((levelData->rowCount + SegmentRowCount - 1) / SegmentRowCount, {});
    for (BubbleTypeBubbleDataPair bubble : levelData->bubbles) {
        const int row = bubble.bubbleData.Get<int>("row");
        bubble.bubbleData["row"] = row % SegmentRowCount;
        m_segments.at(SegmentCount() - 1 - row / SegmentRowCount).push_back(std::move(bubble));
    }

    IBoard& board = *GetBoard();
    board.Resize(board.ColCount(), SegmentRowCount);
    m_currentSegmentIndex = -1;
    NextSegment();
    // Needs the first segment in place, as the colours are read from the board.
    board.SetLevelBubbleColors(board.GetBubbleColorsOnBoard());
}

bool SegmentedBubbleShooter::LoadNextSegment() {
    if (IsLastSegment()) {
        return false;
    }
    StartRoutine(NextSegmentRoutine());
    return true;
}

Routine SegmentedBubbleShooter::NextSegmentRoutine() {
    co_await NextSegmentSequence();
    NextSegment();
}

Routine SegmentedBubbleShooter::NextSegmentSequence() {
    DropAllBubbles();
    co_return;
}

void SegmentedBubbleShooter::NextSegment() {
    for (const BubbleTypeBubbleDataPair& bubble : m_segments.at(++m_currentSegmentIndex)) {
        PlaceBubble(CreateLevelBubble(bubble, LevelIndex()));
    }
    SetFirstRowIndex(0);
    SegmentLoadedEvent.Invoke();
}

} // namespace Vektal
