#pragma once

#include "engine/Core/OrderedMap.h"
#include "engine/Data/Prefab.h"

namespace Vektal {

/// Fills pools as its scene wakes, so that play does not have to.
class PrewarmPoolObjects : public Component {
public:
    static void Describe(Fields<PrewarmPoolObjects>& fields);

    void Awake() override;

private:
    OrderedMap<Prefab, int> m_counts;
};

} // namespace Vektal
