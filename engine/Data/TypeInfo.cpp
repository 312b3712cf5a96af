#include "engine/Data/TypeInfo.h"

namespace Vektal {

namespace {

/// From the back, so that a derived class can take over a name from its base.
const Field<Object>* FindLast(const FieldList<Object>& fields, std::string_view name, bool isMethod) {
    const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](const auto& field) {
        return field->Name() == name && field->IsMethod() == isMethod;
    });
    return found != fields.rend() ? found->get() : nullptr;
}

} // namespace

const Field<Object>* TypeInfo::FindField(std::string_view fieldName) const {
    return FindLast(fields, fieldName, false);
}

const Field<Object>* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindLast(fields, methodName, true);
}

} // namespace Vektal
