#pragma once

#include "Blimks/Village/Figures/BaseCollectionController.h"

namespace Vektal {

class StateGraph;

/// The village scene's controller as the features see it: its state graph, and the challenges it starts. The village's
/// flow composes it (`CollectionController`); features find it in the scene, or are handed it in their fields.
class VillageController : public BaseCollectionController {
public:
    /// Asks the challenges which of them is on, after the all-levels popup's turn when the last level is passed.
    virtual void InitializeChallengesMode() = 0;
    virtual void InitializeAreaChallengesMode() = 0;
    /// The scene's flow.
    [[nodiscard]] virtual StateGraph* CollectionFSM() const = 0;
};

} // namespace Vektal
