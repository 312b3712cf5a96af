/*
 * Reads the random ranges and bursts of a particle system from data, and draws values from a
 * range.
 */
#include "engine/Particles/ParticleSettings.h"

#include "engine/Data/ReadValue.h"
#include "engine/Util/Random.h"

namespace Vektal {

float RandomRange::Pick(RandomSource& random) const {
    // Equal ends return without a draw, so a fixed setting does not advance the random stream.
    return min == max ? min : random.Range(min, max);
}

void ReadValue(const Data& data, RandomRange& range, const LoadContext& /*context*/) {
    const auto ends = ReadAs<Vec2>(data);
    range = {ends.x, ends.y};
}

void ReadValue(const Data& data, Bursts& bursts, const LoadContext& /*context*/) {
    bursts.list.clear();
    for (const auto& key : ReadKeys(data, 0)) {
        bursts.list.push_back({key.time, ReadAs<int>(*key.value)});
    }
}

} // namespace Vektal
