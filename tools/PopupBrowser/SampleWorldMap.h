#pragma once

#include "BubbleShooterFramework/WorldMap/BaseWorldMap.h"

namespace Vektal {

/// The map of the developers' scene "WorldMap": a click opens the plain level popup, whose buttons close it.
class SampleWorldMap : public BaseWorldMap {
protected:
    void OnMapLevelButtonClicked(IMapLevelButton* button) override;
};

} // namespace Vektal
