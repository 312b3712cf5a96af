#pragma once

#include "engine/Core/Node.h"
#include "publisher/Privacy/AgeCompliance.h"

namespace Vektal {

/// Hides its node from a player who is known to be a minor.
class AgeGatedElement : public Component {
public:
    void Update() override {
        if (CoppaCompliance::AgeSet() && CoppaCompliance::IsMinor()) {
            GetNode()->SetActive(false);
        }
    }
};

} // namespace Vektal
