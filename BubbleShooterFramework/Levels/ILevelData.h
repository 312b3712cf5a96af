#pragma once

#include "BubbleShooterFramework/Colors/ColorRandomizer.h"
#include "BubbleShooterFramework/Levels/BlimksLevelData.h"
#include "BubbleShooterFramework/Levels/BubbleTypeBubbleDataPair.h"
#include "BubbleShooterFramework/Util/ObservedList.h"

namespace Vektal {

/// A level, whichever loader read it. The catalogue may hand one object to several callers.
class ILevelData {
public:
    virtual ~ILevelData() = default;

    /// The shots that the player has.
    [[nodiscard]] int BubbleCount() const { return m_bubbleCount; }
    void SetBubbleCount(int count) { SetAndNotify(m_bubbleCount, count, BubbleCountChangedEvent); }
    /// In percent.
    [[nodiscard]] int TargetWinRate() const { return m_targetWinRate; }
    void SetTargetWinRate(int percent) { SetAndNotify(m_targetWinRate, percent, TargetWinRateChangedEvent); }

    std::optional<std::string> version;
    /// The name of a `GameMode` value, or empty.
    std::string gameMode;
    int rowCount = 0;
    std::vector<BubbleTypeBubbleDataPair> bubbles;
    std::vector<std::shared_ptr<ColorRandomizer>> colorRandomizers;
    /// The colours of the first shots; a colourless entry leaves its shot to chance.
    ObservedList<BubbleColorMask> startingBubbles;
    std::vector<ColorWeightPair> colorWeights;
    int starScore1 = 0;
    int starScore2 = 0;
    int starScore3 = 0;
    BlimksLevelData blimksData;

    Event<int> BubbleCountChangedEvent;
    Event<int> TargetWinRateChangedEvent;
    Event<int> StarScore1ChangedEvent;
    Event<int> StarScore2ChangedEvent;
    Event<int> StarScore3ChangedEvent;

private:
    int m_bubbleCount = 0;
    int m_targetWinRate = 0;
};

/// Null stands for no level.
using LevelDataPtr = std::shared_ptr<ILevelData>;

} // namespace Vektal
