#pragma once

#include "engine/Core/Component.h"

namespace Vektal {

/// Counts the runs of the game, and says when the player may be asked for a rating. Its state is in the preferences.
class RateThisAppManager : public Component {
public:
    static constexpr int OpenCountBeforePrompt = 2;

    static void Describe(Fields<RateThisAppManager>& fields);

    /// The first one in a run counts that run.
    void Awake() override;

    [[nodiscard]] bool CanPrompt() const;
    /// Opens the store's page, and starts the count again.
    void Prompt();
    void RemindMeLater();
    void NeverAskAgain();
    void Rate();
};

} // namespace Vektal
