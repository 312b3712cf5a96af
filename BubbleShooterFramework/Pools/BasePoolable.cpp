/*
 * Exposes the flag that decides whether a pool persists as a data field.
 */
#include "BubbleShooterFramework/Pools/BasePoolable.h"

#include "engine/Data/Fields.h"

namespace Vektal {

void BasePoolable::Describe(Fields<BasePoolable>& fields) {
    fields.Add("m_shouldPersistInPool", &BasePoolable::m_shouldPersistInPool);
}

} // namespace Vektal
