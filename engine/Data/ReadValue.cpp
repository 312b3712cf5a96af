/*
 * Turns parsed data into typed values, with one `ReadValue` overload per kind of field.
 * `ReadFields` walks a map, finds the field for each key and lets it apply its entry, which is how
 * whole objects are filled. The `Detail` functions do the lookups that the header's templates
 * share: enum names, nodes, classes and owned objects. Bad input is reported through `Fail` on the
 * piece of data at fault, so a caller gets a value or an exception.
 */
#include "engine/Data/ReadValue.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Registry.h"

namespace Vektal {

namespace {

/// Reads a list of `least` to `most` numbers over the front of `numbers`.
Vec4 ReadNumbers(const Data& data, int least, int most, Vec4 numbers = Vec4(0)) {
    // Entries that the list leaves out keep what `numbers` came with. `most` must not exceed 4,
    // the size of a `Vec4`.
    const int count = static_cast<int>(data.Items().size());
    if (count < least || count > most) {
        data.Fail(fmt::format("expected {} numbers", most));
    }
    for (int i = 0; i < count; ++i) {
        numbers[i] = static_cast<float>(data.Items()[i].Number());
    }
    return numbers;
}

} // namespace

void ReadValue(const Data& data, bool& value, const LoadContext& /*context*/) {
    value = data.Bool();
}

void ReadValue(const Data& data, std::string& value, const LoadContext& /*context*/) {
    value = data.Text();
}

void ReadValue(const Data& data, Vec2& value, const LoadContext& /*context*/) {
    value = data.IsScalar() ? Vec2(static_cast<float>(data.Number())) : Vec2(ReadNumbers(data, 2, 2));
}

void ReadValue(const Data& data, Vec4& value, const LoadContext& /*context*/) {
    value = data.IsScalar() ? Vec4(static_cast<float>(data.Number())) : ReadNumbers(data, 4, 4);
}

void ReadValue(const Data& data, Color& value, const LoadContext& /*context*/) {
    if (data.IsList()) {
        // Starting from ones makes a colour of three numbers opaque: `[1, 0, 0]` becomes (1, 0, 0,
        // 1).
        const Vec4 channels = ReadNumbers(data, 3, 4, Vec4(1));
        value = {channels.x, channels.y, channels.z, channels.w};
    } else if (const auto color = Color::Parse(data.Text())) {
        value = *color;
    } else {
        // Quotes matter because an unquoted # after a space starts a comment in YAML.
        data.Fail("expected a colour such as \"#3b2140\", in quotes");
    }
}

void ReadValue(const Data& data, Rect& value, const LoadContext& /*context*/) {
    const Vec4 edges = ReadNumbers(data, 4, 4);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void ReadValue(const Data& data, Prefab& value, const LoadContext& /*context*/) {
    // Null is a deliberate "no prefab"; a path without a file is an error. Mistakes inside the
    // file show up only when it is first used.
    value = data.IsNull() ? Prefab() : Prefab::Load(data.Text());
    if (!value && !data.IsNull()) {
        data.Fail(fmt::format("there is no prefab '{}'", data.Text()));
    }
}

void ReadValue(const Data& data, Callback& value, const LoadContext& context) {
    value = data.IsNull() ? Callback() : Callback(data, context);
}

void ReadValue(const Data& data, Data& value, const LoadContext& /*context*/) {
    value = data;
}

void ReadFields(const Data& data, Object& object, const TypeInfo& type, const LoadContext& context) {
    for (const Data& entry : data.Entries()) {
        if (const Field<Object>* field = type.FindField(entry.Key())) {
            // Fields are applied in the order written, and those not named keep their values. If
            // one throws, the earlier ones stay set.
            field->Apply(object, entry, context);
        } else if (entry.Key() != "type" || dynamic_cast<DataAsset*>(&object) == nullptr) {
            Detail::FailUnknownField(entry, type.name);
        }
    }
}

namespace Detail {

long long ReadEnum(const Data& data, const EnumTable& table) {
    if (data.IsList()) {
        // Flags are joined bit by bit: names worth 1 and 4 give 5, and an empty list gives 0.
        long long flags = 0;
        for (const Data& flag : data.Items()) {
            flags |= ReadEnum(flag, table);
        }
        return flags;
    }
    const auto value = table.Parse(data.Text(), false);
    if (!value) {
        data.Fail(fmt::format("'{}' is not one of {}", data.Text(), fmt::join(table.Names(), ", ")));
    }
    return *value;
}

Node& FindNode(std::string_view path, const Data& data, const LoadContext& context) {
    // A leading slash starts at the top of the file, anything else at the context's node. A
    // context without that node fails just like a wrong path.
    Node* start = path.starts_with('/') ? context.fileRoot : context.node;
    Node* node = start != nullptr ? start->Find(path) : nullptr;
    if (node == nullptr) {
        data.Fail(fmt::format("there is no node '{}'", path));
    }
    return *node;
}

const TypeInfo& FindType(std::string_view name, const Data& data) {
    const TypeInfo* type = Engine::Features().FindType(name);
    if (type == nullptr) {
        data.Fail(fmt::format("no class '{}' is registered", name));
    }
    return *type;
}

std::unique_ptr<Object> ReadObject(const Data& data, const LoadContext& context) {
    // A bare class name gives the object as `create` makes it, with no fields set.
    if (data.IsScalar()) {
        return FindType(data.Text(), data).create();
    }
    // The single key is the class and its value the map of fields, so a second key would be
    // ambiguous.
    if (data.Entries().size() != 1) {
        data.Fail("expected one class name, with its fields");
    }
    const Data& entry = data.Entries().front();
    const TypeInfo& type = FindType(entry.Key(), entry);
    std::unique_ptr<Object> object = type.create();
    ReadFields(entry, *object, type, context);
    return object;
}

void FailWrongType(const Data& data, const std::type_info& wanted) {
    data.Fail(fmt::format("'{}' gives no {}", data.IsScalar() ? data.Text() : data.Key(), ShortTypeName(wanted)));
}

void FailUnknownField(const Data& entry, std::string_view className) {
    entry.Fail(fmt::format("{} has no field '{}'", className, entry.Key()));
}

std::vector<Callback> ReadCallbacks(const Data& data, const LoadContext& context) {
    if (data.IsList() || data.IsNull()) {
        return ReadAs<std::vector<Callback>>(data, context);
    }
    // A single callback needs no list around it.
    return {Callback(data, context)};
}

} // namespace Detail
} // namespace Vektal
