/*
 * Translates between a bubble's named properties and the fixed fields of its FlatBuffers table.
 * One list of keys drives both directions: reading gives each name the value of its field, and
 * writing folds the names back into one value per field. Several names may share a field, so
 * writing first gathers the values by field and only then builds the table. Zero and false are not
 * stored, because an absent field reads as 0.
 */
#include "BubbleShooterFramework/Levels/BubbleDataCodec.h"

#include "LevelData_generated.h"

namespace Vektal::BubbleDataCodec {

namespace {

using Table = FlatBuffers::BubbleData;

// How a name's value is checked on writing and converted on reading. It belongs to the name and
// not to the field: the state field is a number under "state" but a flag under "primed".
enum class Kind {
    /// Any other value is stored as 0.
    Number,
    /// Any other value fails the write, as for the kinds below.
    StrictNumber,
    // Stored as one byte, and any byte other than 0 reads as true.
    Flag,
    /// A flag that stands for "this number field is not 0".
    NumberAsFlag,
    // Names of this kind all stand for the bubble's one item string, whatever their field says.
    Text
};

struct Key {
    std::string_view name;
    // Not unique in the list. A name that shares its field reads back what any of the others
    // wrote.
    flatbuffers::voffset_t field;
    Kind kind = Kind::Number;
};

// In the order in which a bubble that is read from a file takes them.
constexpr auto Keys = std::to_array<Key>({
    {"col", Table::VT_COL},
    {"row", Table::VT_ROW},
    {"colorMask", Table::VT_COLORMASK},
    {"LeftColor", Table::VT_COLORMASK},
    {"RightColor", Table::VT_SECONDARYCOLOR},
    {"isRandomizable", Table::VT_ISRANDOMIZABLE, Kind::Flag},
    {"isLeftRandomizable", Table::VT_ISRANDOMIZABLE, Kind::Flag},
    {"isRightRandomizable", Table::VT_SECONDARYISRANDOMIZABLE, Kind::Flag},
    {"randomType", Table::VT_RANDOMTYPE},
    {"leftRandomType", Table::VT_RANDOMTYPE},
    {"rightRandomType", Table::VT_SECONDARYRANDOMTYPE},
    {"isRandomComplement", Table::VT_ISRANDOMCOMPLEMENT, Kind::Flag},
    {"isLeftRandomComplement", Table::VT_ISRANDOMCOMPLEMENT, Kind::Flag},
    {"isRightRandomComplement", Table::VT_SECONDARYISRANDOMCOMPLEMENT, Kind::Flag},
    {"randomComplementMethod", Table::VT_RANDOMCOMPLIMENTMETHOD},
    {"leftRandomComplementMethod", Table::VT_RANDOMCOMPLIMENTMETHOD},
    {"rightRandomComplementMethod", Table::VT_SECONDARYRANDOMCOMPLIMENTMETHOD},
    {"zib_Letter", Table::VT_ZIBLETTER},
    {"zib_wrongLetter", Table::VT_ZIBWRONGLETTER, Kind::Flag},
    {"zib_randomletterindex", Table::VT_ZIBRANDOMLETTERINDEX},
    {"amount", Table::VT_AMOUNT, Kind::StrictNumber},
    {"state", Table::VT_STATE},
    {"BlastIndex", Table::VT_STATE},
    {"npcCenter", Table::VT_STATE, Kind::NumberAsFlag},
    {"primed", Table::VT_STATE, Kind::NumberAsFlag},
    {"isOn", Table::VT_ISON, Kind::Flag},
    {"GhostVis", Table::VT_ISON, Kind::Flag},
    {"isMorphVariant", Table::VT_ISON, Kind::Flag},
    {"isCauldronActive", Table::VT_ISON, Kind::Flag},
    {"direction", Table::VT_DIRECTION},
    {"RotationIndex", Table::VT_DIRECTION},
    {"layer", Table::VT_LAYER},
    {"LivesLeft", Table::VT_LIVES},
    {"zib_fireworkDirection", Table::VT_DIRECTION, Kind::NumberAsFlag},
    {"item", Table::VT_ITEM, Kind::Text},
    {"npcId", Table::VT_ITEM, Kind::Text},
    {"CauldronRadius", Table::VT_RADIUS},
    {"LillyPadOrientation", Table::VT_LILLYPADORIENTATION},
    {"fillAmount", Table::VT_SUPERFILLAMOUNT},
});

const Key* FindKey(std::string_view name) {
    const auto* found = std::ranges::find(Keys, name, &Key::name);
    return found != Keys.end() ? found : nullptr;
}

bool Accepts(Kind kind, const PropertyValue& value) {
    switch (kind) {
    case Kind::Number:
        return true;
    case Kind::StrictNumber:
        // The range is tested on the wide value, before it is narrowed: an "amount" of 40000 fails
        // the write, since the field ends at 32767.
        return value.IsNumber() && std::in_range<std::int16_t>(value.As<std::int64_t>());
    case Kind::Flag:
    case Kind::NumberAsFlag:
        return value.IsFlag();
    case Kind::Text:
        return value.IsText();
    }
    return false;
}

} // namespace

// Fills in every name that shares a field. A stored state of 2 comes back as "state" 2,
// "BlastIndex" 2, "npcCenter" true and "primed" true.
BubbleTypeBubbleDataPair Read(const Table& bubble) {
    // The generated class is this table under another name, and hides its access by field number.
    const auto& table = reinterpret_cast<const flatbuffers::Table&>(bubble);
    BubbleTypeBubbleDataPair pair{bubble.BubbleType()};
    for (const Key& key : Keys) {
        std::string name(key.name);
        if (key.kind == Kind::Text) {
            // An empty string counts as no item, so neither text name enters the bag.
            if (std::string item = flatbuffers::GetString(bubble.Item()); !item.empty()) {
                pair.bubbleData.TryAdd(std::move(name), std::move(item));
            }
        } else if (key.kind == Kind::Flag) {
            pair.bubbleData.TryAdd(std::move(name), table.GetField<std::uint8_t>(key.field, 0) != 0);
        } else {
            const auto number = table.GetField<std::int16_t>(key.field, 0);
            pair.bubbleData.TryAdd(std::move(name),
                                   key.kind == Kind::NumberAsFlag ? PropertyValue(number != 0) : number);
        }
    }
    return pair;
}

std::optional<flatbuffers::Offset<Table>> Write(flatbuffers::FlatBufferBuilder& builder,
                                                const BubbleTypeBubbleDataPair& bubble) {
    // Keyed by field, so that each one is added to the table once, however many names set it.
    OrderedMap<flatbuffers::voffset_t, std::int16_t> numbers;
    OrderedSet<flatbuffers::voffset_t> flags;
    for (const auto& [name, value] : bubble.bubbleData) {
        const Key* key = FindKey(name);
        // Tested before anything is skipped, so that text under a flag's name fails the write,
        // while text under a plain number's name is just left out. Failing here also leaves the
        // builder untouched.
        if (key != nullptr && !Accepts(key->kind, value)) {
            return std::nullopt;
        }
        if (key == nullptr || value.IsText() || value.As<std::int16_t>() == 0) {
            continue;
        }
        if (key->kind == Kind::Flag) {
            flags.Add(key->field);
        } else if (key->kind == Kind::NumberAsFlag) {
            // A state of 2 also reads as "true", which must not turn it into 1 on the way back.
            numbers.TryAdd(key->field, 1);
        } else if (value.IsNumber()) {
            // Overwrites, where the flag case only fills a gap, so a number wins over a flag in
            // either order. Of two different non-zero numbers for one field, the later in the bag
            // wins; a 0 was skipped above and replaces nothing.
            numbers[key->field] = value.As<std::int16_t>();
        }
    }

    flatbuffers::Offset<flatbuffers::String> item;
    if (const PropertyValue* text = bubble.bubbleData.Find(bubble.bubbleData.contains("item") ? "item" : "npcId")) {
        // The string must be finished before StartTable, because FlatBuffers cannot nest it in an
        // open table. The loop above has already refused a value that is not text.
        item = builder.CreateString(text->As<std::string>());
    }
    const auto start = builder.StartTable();
    // With no text the offset is null, and AddOffset then adds nothing.
    builder.AddOffset(Table::VT_ITEM, item);
    builder.AddElement<std::int16_t>(Table::VT_BUBBLETYPE, static_cast<std::int16_t>(bubble.bubbleType), 0);
    for (const auto& [field, number] : numbers) {
        builder.AddElement<std::int16_t>(field, number, 0);
    }
    for (const flatbuffers::voffset_t field : flags) {
        builder.AddElement<std::uint8_t>(field, 1, 0);
    }
    return flatbuffers::Offset<Table>(builder.EndTable(start));
}

// Asks only about the name: a known key is still left out of the table when its value is 0 or
// false.
bool IsStoredKey(std::string_view key) {
    return FindKey(key) != nullptr;
}

} // namespace Vektal::BubbleDataCodec
