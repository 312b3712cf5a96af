#pragma once

#include "Blimks/Shooter/BlimksBubbleShooter.h"

namespace Vektal {

/// Plays a level in bands of ten rows, the lowest first, with only one of them on the board at a time.
class SegmentedBubbleShooter : public BlimksBubbleShooter {
public:
    static constexpr int SegmentRowCount = 10;

    void Load(const LevelDataPtr& levelData, int levelIndex, bool testing) override;
    [[nodiscard]] bool IsGameWon() override { return IsSegmentClear() && IsLastSegment(); }
    [[nodiscard]] bool IsGameLost() override { return !IsSegmentClear() && GetBubbleQueue()->BubbleCount() == 0; }
    [[nodiscard]] virtual bool IsSegmentClear() { return GetBoard()->GetSize() == 0; }
    /// Ends with `SegmentLoadedEvent`. False, and nothing happens, if no segment follows.
    bool LoadNextSegment();

    /// -1 until a level is loaded.
    [[nodiscard]] int CurrentSegmentIndex() const { return m_currentSegmentIndex; }
    [[nodiscard]] int SegmentCount() const { return static_cast<int>(m_segments.size()); }

    Event<> SegmentLoadedEvent;

protected:
    void Initialize() override;
    /// Makes room for the next segment.
    virtual Routine NextSegmentSequence();

private:
    [[nodiscard]] bool IsLastSegment() const { return m_currentSegmentIndex + 1 >= SegmentCount(); }
    Routine NextSegmentRoutine();
    void NextSegment();

    /// In the order of play, with the rows as on the board. A bubble is made only when its segment comes up, so it
    /// starts its life as in any other level.
    std::vector<std::vector<BubbleTypeBubbleDataPair>> m_segments;
    int m_currentSegmentIndex = -1;
};

} // namespace Vektal
