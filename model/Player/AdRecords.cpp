/*
 * Describes the ad rules through `DescribeIn`, which other records can reuse.
 */
#include "model/Player/AdRecords.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void RemoteAdData::Describe(Fields<RemoteAdData>& fields) {
    DescribeIn(fields);
}

} // namespace Vektal
