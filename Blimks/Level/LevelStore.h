#pragma once

namespace Vektal {

/// What the level's HUD asks of the store, which hangs above it. The store answers (`RegisterStore`), and tells where
/// it is.
class LevelStore {
public:
    virtual ~LevelStore() = default;

    /// Null before the store has come up.
    [[nodiscard]] static LevelStore* Running() { return s_running != nullptr ? s_running() : nullptr; }
    static void TellWhereItIs(LevelStore* (*running)()) { s_running = running; }

    /// Opens the coin store without the village's drawer, and carries it to its end: the flow keeps itself while its
    /// popups are open.
    virtual void OpenCoinStore() = 0;

private:
    static inline LevelStore* (*s_running)() = nullptr;
};

} // namespace Vektal
