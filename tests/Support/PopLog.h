#pragma once

#include "BubbleShooterFramework/Board/IBoard.h"
#include "engine/Core/Time.h"

namespace Vektal {

/// Notes when each bubble that is on the board now pops, in seconds from the first pop of any.
class PopLog : public Object {
public:
    explicit PopLog(IBoard& board) {
        std::ranges::for_each(board.Cells(), [this](IBubble* bubble) { Watch(bubble); });
        board.BubbleAddedEvent.Add(this, &PopLog::Watch);
    }

    /// Negative for a bubble that has not popped in its cell.
    [[nodiscard]] double At(int col, int row, int layer = 0) const { return m_times.GetOr({col, row, layer}, -1); }

private:
    void Watch(IBubble* bubble) {
        bubble->PopEvent.Add(this, [this](IBubble* popped) {
            m_start = m_start.value_or(Time::Now());
            m_times.TryAdd({popped->Col(), popped->Row(), popped->Layer()}, Time::Now() - *m_start);
        });
    }

    std::optional<double> m_start;
    OrderedMap<std::array<int, 3>, double> m_times;
};

/// A frame and a bit.
inline constexpr double PopTolerance = 0.02;

} // namespace Vektal
