/*
 * Describes the fields shared by all list rows; `IndexedData` adds the number that serves as its
 * key.
 */
#include "model/Hub/HubList.h"

namespace Vektal {

void BaseData::Describe(Fields<BaseData>& fields) {
    fields.Add("id", &BaseData::id);
    fields.Add("dataName", &BaseData::dataName);
}

void IndexedData::Describe(Fields<IndexedData>& fields) {
    fields.Base<BaseData>();
    fields.Add("index", &IndexedData::index);
}

} // namespace Vektal
